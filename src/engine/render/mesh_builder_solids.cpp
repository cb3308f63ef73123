/*
 * Turns solids into faces for the mesh being built. Many are described as rings of equally many
 * points: round shapes take theirs from Circle, plain boxes from Rectangle, and Loft or Skin spans
 * a surface from each ring to the next. Bevelled boxes, lumps and the ends of extruded outlines
 * have no such rings, so they hand over single faces. Positions and sizes are in the brush's
 * current space.
 */
#include <algorithm>
#include <array>
#include <map>
#include <numeric>

#include "engine/render/mesh_builder.h"

namespace tide {
namespace {

using Ring = std::vector<Vec3>;
using Corners = std::array<int, 3>;

/// Clockwise from above, and turned by half a side, so that four sides make a square along the axes.
Ring Circle(Vec3 center, float radius, int sides, Quat rotation = {}) {
    Ring ring;
    for (int side = 0; side < sides; ++side) {
        // The radius reaches to the corners, not to the middle of the sides: with 4 sides, radius
        // 1 gives a square 1.41 wide.
        const float angle = 2 * kPi * (side + 0.5f) / sides;
        ring.push_back(center + rotation * Vec3(std::sin(angle), 0, std::cos(angle)) * radius);
    }
    return ring;
}

Ring Rectangle(Vec3 center, Vec2 size) {
    const Vec3 x(size.x / 2, 0, 0), z(0, 0, size.y / 2);
    // Runs round the same way as Circle. A size of 0 makes the corners coincide in pairs but keeps
    // all four, so that a roof's ridge still matches the ring below it.
    return {center - x - z, center - x + z, center + x + z, center + x - z};
}

float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Cuts a simple polygon into triangles by clipping its ears.
std::vector<Corners> Triangulate(const std::vector<Vec2>& outline) {
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    float area = 0;
    // The fan sums to twice the signed area even for a concave outline, as the parts outside
    // cancel out. Below 0 the outline runs clockwise, and is reversed so that a positive turn
    // means a convex corner from here on.
    for (std::size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    if (area < 0) std::ranges::reverse(left);

    std::vector<Corners> triangles;
    for (std::size_t tip = 0; left.size() >= 3 && tip < left.size(); ++tip) {
        const Corners ear{left[(tip + left.size() - 1) % left.size()], left[tip], left[(tip + 1) % left.size()]};
        const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
        const auto isInside = [&](int index) {
            const Vec2 p = outline[index];
            // Points in the same place as a corner don't count, so doubled points can't block an
            // ear.
            return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
        };
        if (Turn(a, b, c) < 0 || std::ranges::any_of(left, isInside)) continue;
        triangles.push_back(ear);
        left.erase(left.begin() + tip);
        // Wraps to 0 in the loop's increment, as clipping can turn a neighbour into an ear. Each
        // clip leaves one point fewer, so n points give up to n - 2 triangles; a full round
        // without an ear ends the loop.
        tip = -1;
    }
    return triangles;
}

/// A solid of triangles whose corners lie on the unit sphere.
struct Ball {
    std::vector<Vec3> points;
    std::vector<Corners> faces;

    /// The regular solid with these corners: its faces are the triples that are all neighbours.
    explicit Ball(const std::vector<Vec3>& corners) {
        for (const Vec3& corner : corners) points.push_back(Normalized(corner));
        // Holds for the two solids used here: neighbours have a dot product of 0 on the octahedron
        // and 0.45 on the icosahedron, other corners -0.45 or -1. A tetrahedron, at -0.33, would
        // get no faces.
        const auto near = [&](int a, int b) { return Dot(points[a], points[b]) > -0.1f; };
        const int count = static_cast<int>(points.size());
        for (int a = 0; a < count; ++a) {
            for (int b = a + 1; b < count; ++b) {
                for (int c = b + 1; c < count; ++c) {
                    if (near(a, b) && near(b, c) && near(c, a)) faces.push_back({a, b, c});
                }
            }
        }
    }

    Ball Subdivided() const {
        Ball finer = *this;
        finer.faces.clear();
        std::map<std::pair<int, int>, int> middles;
        const auto middle = [&](int a, int b) {
            // The ends are sorted so that both faces at an edge find the same middle. With two
            // copies, Lump would jitter them apart and tear the skin.
            const auto [entry, isNew] = middles.try_emplace(std::minmax(a, b), finer.points.size());
            if (isNew) finer.points.push_back(Normalized(points[a] + points[b]));
            return entry->second;
        };
        for (const auto [a, b, c] : faces) {
            const int ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
            // Each face becomes four, so the octahedron's 8 faces and 6 points become 32 faces and
            // 18 points.
            finer.faces.insert(finer.faces.end(), {{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, {ab, bc, ca}});
        }
        return finer;
    }
};

Ball Icosahedron() {
    constexpr float kGolden = 1.618034f;
    std::vector<Vec3> corners;
    for (const float a : {-1.0f, 1.0f}) {
        for (const float b : {-kGolden, kGolden}) corners.insert(corners.end(), {{0, a, b}, {a, b, 0}, {b, 0, a}});
    }
    return Ball(corners);
}

const Ball& BallOfDetail(int detail) {
    static const Ball balls[] = {Icosahedron(), Ball({kRight, -kRight, kUp, -kUp, kForward, -kForward}).Subdivided(),
                                 Icosahedron().Subdivided()};
    return balls[std::clamp(detail, 0, 2)];
}

}  // namespace

MeshBuilder& MeshBuilder::Box(Vec3 center, Vec3 size, float bevel) {
    const Vec3 half = glm::abs(size) / 2.0f;
    if (bevel <= 0) return TaperedBox(center - kUp * half.y, {size.x, size.z}, {size.x, size.z}, 2 * half.y);
    // The cap keeps the flat faces from shrinking to nothing: a box 0.2 thick has a half of 0.1,
    // so a bevel of 0.2 becomes 0.095.
    AddBevelledBox(center, half, std::min(bevel, 0.95f * std::min({half.x, half.y, half.z})));
    return *this;
}

void MeshBuilder::AddBevelledBox(Vec3 center, Vec3 half, float bevel) {
    // Each corner of the box is cut into three points, one on each face that meets there.
    const auto point = [&](Vec3 corner, int faceAxis) {
        // `corner` holds a sign for each axis. With a half of (1, 0.1, 0.5) and a bevel of 0.04,
        // corner (1, 1, 1) on face axis 0 gives (1, 0.06, 0.46).
        Vec3 reach = half - bevel;
        reach[faceAxis] = half[faceAxis];
        return center + corner * reach;
    };
    // Each axis yields two flat faces and the four slanted strips parallel to it. Their corners
    // wind either way, which is why the center goes along with each face.
    for (int axis = 0; axis < 3; ++axis) {
        const int second = (axis + 1) % 3, third = (axis + 2) % 3;
        const glm::mat3 axes(1);
        const Vec3 along = axes[axis], u = axes[second], v = axes[third];
        for (const Vec3& side : {along, -along}) {
            AddFaceAwayFrom(center, {point(side - u - v, axis), point(side + u - v, axis), point(side + u + v, axis),
                                     point(side - u + v, axis)});
        }
        for (const Vec3& edge : {u + v, u - v, v - u, -u - v}) {
            AddFaceAwayFrom(center, {point(edge - along, second), point(edge + along, second),
                                     point(edge + along, third), point(edge - along, third)});
        }
    }
    for (int index = 0; index < 8; ++index) {
        const Vec3 corner(index & 1 ? 1 : -1, index & 2 ? 1 : -1, index & 4 ? 1 : -1);
        AddFaceAwayFrom(center, {point(corner, 0), point(corner, 1), point(corner, 2)});
    }
}

MeshBuilder& MeshBuilder::TaperedBox(Vec3 base, Vec2 bottomSize, Vec2 topSize, float height) {
    return Loft({Rectangle(base, bottomSize), Rectangle(base + kUp * height, topSize)});
}

MeshBuilder& MeshBuilder::Beam(Vec3 from, Vec3 to, Vec2 size, float bevel) {
    const Vec3 along = to - from;
    // An upright beam keeps its width along x.
    const bool upright = Length(Flat(along)) < 0.3f * std::abs(along.y);
    Push((from + to) / 2.0f);
    // The turn is undone by Pop, as Push has saved the brush. Steep beams need another up vector
    // because kUp would be nearly parallel to them: for a rise of 0.8 that is a sideways run below
    // 0.24.
    brush_.space *= glm::mat4_cast(LookRotation(along, upright ? kForward : kUp));
    return Box({}, {size, Length(along)}, bevel).Pop();
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 base, float radius, float height, int sides) {
    return Lathe(base, {{radius, 0}, {radius, height}}, sides);
}

MeshBuilder& MeshBuilder::Cone(Vec3 base, float radius, float height, int sides) {
    return Lathe(base, {{radius, 0}, {0, height}}, sides);
}

MeshBuilder& MeshBuilder::Tube(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    return Hose({from, to}, fromRadius, toRadius, sides);
}

MeshBuilder& MeshBuilder::Hose(const std::vector<Vec3>& points, float fromRadius, float toRadius, int sides) {
    if (points.size() < 2) return *this;
    const std::size_t last = points.size() - 1;
    std::vector<Ring> rings;
    // The quarter turn brings the circle's axis, y, onto the first stretch.
    Quat rotation = LookRotation(points[1] - points[0]) * Euler(90, 0, 0);
    for (std::size_t i = 0; i <= last; ++i) {
        // Turning each ring from the one before, by the shortest way, keeps the rod from twisting.
        const Vec3 along = Normalized(points[std::min(i + 1, last)] - points[i > 0 ? i - 1 : 0]);
        // Where the points before and after coincide there is no direction, so the last ring's
        // rotation is kept.
        if (along != Vec3()) rotation = Quat(rotation * kUp, along) * rotation;
        // The radius goes by the point's number, not by distance: 0.2 to 0 over three points gives
        // 0.2, 0.1 and 0.
        rings.push_back(Circle(points[i], Lerp(fromRadius, toRadius, static_cast<float>(i) / last), sides, rotation));
    }
    return Loft(rings);
}

MeshBuilder& MeshBuilder::Lathe(Vec3 base, const std::vector<Vec2>& profile, int sides) {
    std::vector<Ring> rings;
    for (const Vec2& point : profile) rings.push_back(Circle(base + kUp * point.y, point.x, sides));
    return Loft(rings);
}

MeshBuilder& MeshBuilder::Sphere(Vec3 center, Vec3 radii, int sides) {
    const int bands = std::max(2, (sides + 1) / 2);
    std::vector<Ring> rings;
    for (int band = 0; band <= bands; ++band) {
        const float angle = kPi * band / bands;
        // The poles get an exact 0, which the sine of a rounded pi would miss.
        Ring& ring = rings.emplace_back(Circle(kUp * -std::cos(angle), band % bands ? std::sin(angle) : 0, sides));
        for (Vec3& point : ring) point = center + point * radii;
    }
    return Loft(rings);
}

MeshBuilder& MeshBuilder::Lump(Vec3 center, Vec3 radii, float jitter, int detail) {
    const Ball& ball = BallOfDetail(detail);
    const Quat spin = AngleAxis(dice_.Range(0.0f, 360.0f), kUp);
    std::vector<Vec3> points;
    for (const Vec3& point : ball.points) {
        // Jitter comes before the radii, so it is a share of each. A point moves once for all the
        // faces that share it, which keeps the skin closed.
        points.push_back(center + (spin * point + dice_.InsideUnitSphere() * jitter) * radii);
    }
    for (auto [a, b, c] : ball.faces) {
        // Ball lists corners in index order, so a face may wind either way. A positive product
        // means clockwise from outside; the unjittered points are used because the origin is
        // certainly inside them.
        if (Dot(Cross(ball.points[a], ball.points[b]), ball.points[c]) < 0) std::swap(b, c);
        AddFace(std::array{points[a], points[b], points[c]});
    }
    return *this;
}

MeshBuilder& MeshBuilder::Torus(Vec3 center, float radius, float thickness, int sides) {
    std::vector<Ring> rings;
    // A diamond as cross-section, whose first corner is repeated to close the tube. Radius 1 and
    // thickness 0.2 reach from 0.8 to 1.2.
    for (const Vec2& offset : {Vec2(0, -1), Vec2(1, 0), Vec2(0, 1), Vec2(-1, 0), Vec2(0, -1)}) {
        rings.push_back(Circle(center + kUp * offset.y * thickness, radius + offset.x * thickness, sides));
    }
    Skin(rings, false);
    return *this;
}

MeshBuilder& MeshBuilder::Extrude(Vec3 center, const std::vector<Vec2>& outline, float depth) {
    Ring front, back;
    for (const Vec2& point : outline) {
        front.push_back(center + Vec3(point, -depth / 2));
        back.push_back(center + Vec3(point, depth / 2));
    }
    Skin({front, back}, false);
    // The outline may be concave, so the ends are cut into triangles. The center lies between both
    // end planes wherever the outline is, and so tells outward for either.
    for (const auto [a, b, c] : Triangulate(outline)) {
        AddFaceAwayFrom(center, {front[a], front[b], front[c]});
        AddFaceAwayFrom(center, {back[a], back[b], back[c]});
    }
    return *this;
}

MeshBuilder& MeshBuilder::Prism(Vec3 base, const std::vector<Vec2>& outline, float height) {
    // The turn lays the outline's y along z. Extrude centres the thickness, hence the lift by half
    // the height.
    return At(base + kUp * (height / 2), {90, 0, 0}, [&] { Extrude({}, outline, height); });
}

MeshBuilder& MeshBuilder::Loft(const std::vector<Ring>& rings) {
    Skin(rings, true);
    return *this;
}

MeshBuilder& MeshBuilder::Disc(Vec3 center, float radius, int sides) {
    return Face(Circle(center, radius, sides));
}

}  // namespace tide
