/*
 * Checks which triangles TriangleSieve lets through to be drawn. Aim sets the projection, the
 * screen size and multisampling, after which Visible drops triangles that can't colour a pixel,
 * and Outline replaces a flattened solid's triangles with fewer that cover the same area. The
 * tests place points directly in pixels, so that each expected result can be worked out by hand,
 * and count covered pixel centres to compare the two methods.
 */
#include "engine/render/triangle_sieve.h"

#include <array>
#include <set>
#include <utility>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "engine/render/mesh_builder.h"

namespace tide {
namespace {

TEST(TriangleSieve, KeepsWhatCanColourAPixel) {
    struct Case {
        const char* what;
        std::array<Vec3, 3> points;  ///< x and y over z are pixels, whose centres lie at the halves.
        bool kept;
        bool mirrored = false, multisampled = false;
    };
    // Counterclockwise with y upward, which counts as facing away until the mesh is mirrored.
    const std::array<Vec3, 3> backward{{{10, 10, 1}, {20, 10, 1}, {10, 20, 1}}};
    // It spans x from 10.6 to 11.4, between the centres at 10.5 and 11.5, so it can matter only
    // when a pixel has more samples than its centre.
    const std::array<Vec3, 3> speck{{{10.6f, 10, 1}, {10.6f, 20, 1}, {11.4f, 10, 1}}};
    const Case cases[] = {
        {"over one centre", {{{10.4f, 10.4f, 1}, {10.4f, 10.7f, 1}, {10.7f, 10.4f, 1}}}, true},
        {"facing away", backward, false},
        {"mirrored", backward, true, true},
        {"between two columns", speck, false},
        {"between two columns, multisampled", speck, true, false, true},
        {"over the first column", {{{-9, 10, 1}, {-9, 20, 1}, {0.6f, 10.5f, 1}}}, true},
        {"over the last row", {{{10, 99.4f, 1}, {10, 120, 1}, {20, 99.4f, 1}}}, true},
        {"left of the screen", {{{-9, 10, 1}, {-9, 20, 1}, {-1, 10, 1}}}, false},
        {"above the screen", {{{10, 101, 1}, {10, 120, 1}, {20, 101, 1}}}, false},
        {"reaching behind the eye", {{{10, 10, 1}, {20, 10, 1}, {10, 20, -1}}}, true},
    };
    // Maps (x, y, z, 1) to (x, y, 0, z), so that the division by w yields x / z and y / z. With
    // the projection below, the point (10, 20, 1) lands on pixel position (10, 20) of 100.
    const Mat4 divideByDepth({1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 1}, {0, 0, 0, 0});
    const MeshPiece::Corner corners[] = {{0, 0}, {1, 1}, {2, 2}};
    for (const Case& test : cases) {
        TriangleSieve sieve;
        sieve.Aim(glm::ortho(0.0f, 100.0f, 0.0f, 100.0f) * divideByDepth, {100, 100}, test.multisampled);
        // A kept triangle gives back its three corners, and a dropped one gives none.
        EXPECT_EQ(sieve.Visible(corners, test.points, test.mirrored).size(), test.kept ? 3u : 0u) << test.what;
    }
}

std::vector<MeshPiece::Corner> Copy(TriangleSieve::Corners corners) {
    return {corners.begin(), corners.end()};
}

/// The centres of the pixels that clockwise triangles cover, in the points' own units.
std::set<std::pair<int, int>> Covered(TriangleSieve::Corners corners, const std::vector<Vec3>& points) {
    std::set<std::pair<int, int>> covered;
    for (std::size_t first = 0; first < corners.size(); first += 3) {
        const Vec2 a(points[corners[first].point]), b(points[corners[first + 1].point]),
            c(points[corners[first + 2].point]);
        // The cross product is negative to the right of the edge and zero on it. For an edge from
        // (0, 0) to (0, 10) and the spot (1, 5) it is 0 * 5 - 10 * 1 = -10. Counting zero as
        // inside lets neighbours share the centres on their common edge, and the set merges them.
        const auto rightOf = [](Vec2 from, Vec2 to, Vec2 spot) {
            return (to.x - from.x) * (spot.y - from.y) - (to.y - from.y) * (spot.x - from.x) <= 0;
        };
        for (int x = 0; x < 100; ++x) {
            for (int y = 0; y < 100; ++y) {
                const Vec2 centre(x + 0.5f, y + 0.5f);
                if (rightOf(a, b, centre) && rightOf(b, c, centre) && rightOf(c, a, centre)) covered.insert({x, y});
            }
        }
    }
    return covered;
}

TEST(TriangleSieve, OutlinesASolidLaidFlatWithFewerTrianglesThatCoverTheSamePixels) {
    MeshBuilder sphere, box;
    sphere.Sphere({}, {1, 0.7f, 0.8f}, 8);
    box.TaperedBox({0, -1, 0}, {1.2f, 0.8f}, {0.6f, 0.5f}, 2);
    const Mat4 divideByDepth({1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 1}, {0, 0, 0, 0});
    for (MeshBuilder* solid : {&sphere, &box}) {
        const JointedMesh mesh(*solid->Build());
        const MeshPiece& piece = mesh.Pieces(0).front();
        // Turned awkwardly, then laid flat on the screen, as a shadow is on the ground.
        const Quat turn = AngleAxis(37, Normalized(Vec3(1, 2, 0.5f)));
        std::vector<Vec3> points;
        for (const MeshPiece::Point& point : piece.points)
            points.push_back(Vec3(Vec2(turn * point.position) * 30.0f + 50.0f, 1));

        TriangleSieve sieve;
        sieve.Aim(glm::ortho(0.0f, 100.0f, 0.0f, 100.0f) * divideByDepth, {100, 100}, false);
        // Each result is copied before the sieve is used again, so the comparison doesn't depend
        // on what a later call does to it.
        const auto faces = Copy(sieve.Visible(piece.corners, points, false));
        const auto fan = Copy(sieve.Outline(piece.corners, points, false));
        EXPECT_LT(fan.size(), faces.size());
        EXPECT_EQ(Covered(fan, points), Covered(faces, points));
        // A corner pairs a vertex with a point, and the outline must not mix them up: both have to
        // stand at the same position.
        for (const MeshPiece::Corner corner : fan) {
            EXPECT_EQ(mesh.Vertices()[corner.vertex].position, piece.points[corner.point].position);
        }

        // Nothing is outlined that reaches behind the eye.
        points.front().z = -1;
        // Equal counts show that Outline then merges nothing.
        EXPECT_EQ(sieve.Outline(piece.corners, points, false).size(),
                  sieve.Visible(piece.corners, points, false).size());
    }
}

}  // namespace
}  // namespace tide
