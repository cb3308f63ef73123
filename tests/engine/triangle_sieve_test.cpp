#include "engine/render/triangle_sieve.h"

#include <array>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace tide {
namespace {

TEST(TriangleSieve, KeepsWhatCanColourAPixel) {
    struct Case {
        const char* what;
        std::array<Vec3, 3> points;  ///< x and y over z are pixels, whose centres lie at the halves.
        bool kept;
        bool mirrored = false, multisampled = false;
    };
    const std::array<Vec3, 3> backward{{{10, 10, 1}, {20, 10, 1}, {10, 20, 1}}};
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
    const Mat4 divideByDepth({1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 1}, {0, 0, 0, 0});
    const MeshPiece::Corner corners[] = {{0, 0}, {1, 1}, {2, 2}};
    for (const Case& test : cases) {
        TriangleSieve sieve;
        sieve.Aim(glm::ortho(0.0f, 100.0f, 0.0f, 100.0f) * divideByDepth, {100, 100}, test.multisampled);
        EXPECT_EQ(sieve.Visible(corners, test.points, test.mirrored).size(), test.kept ? 3u : 0u) << test.what;
    }
}

}  // namespace
}  // namespace tide
