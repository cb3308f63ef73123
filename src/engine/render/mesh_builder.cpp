/*
 * Builds flat-shaded meshes from faces, which `AddFace` writes with the current brush: its
 * colours, glow, bone, sway and local space. Setting the brush affects only what is added
 * afterwards. `At` saves the whole brush, runs a part in a space of its own and restores the
 * brush, so nothing that the part sets leaks out. `Build` hands over the finished mesh and leaves
 * the builder an empty one, with the brush as it was.
 */
#include "engine/render/mesh_builder.h"

#include <algorithm>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

namespace tide {
namespace {

std::uint8_t ToByte(float fraction) {
    // Rounds to the nearest byte, so 0.5 becomes 128, and anything above 1 becomes 255.
    return static_cast<std::uint8_t>(std::lrint(Clamp01(fraction) * 255));
}

/// Points out of the front of a face, and is twice as long as the face is large.
Vec3 AreaNormal(std::span<const Vec3> corners) {
    Vec3 sum;
    // A fan of triangles from the first corner, each adding twice its area: a unit square gives a
    // length of 2. Fewer than three corners give zero.
    for (std::size_t i = 2; i < corners.size(); ++i) sum += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return sum;
}

}  // namespace

MeshBuilder& MeshBuilder::Paint(Color color, float variation) {
    return PaintFade(color, 0, color, 1, variation);
}

MeshBuilder& MeshBuilder::PaintFade(Color from, float fromY, Color to, float toY, float variation) {
    brush_.low = from;
    brush_.high = to;
    brush_.fadeHeights = {fromY, toY};
    brush_.variation = variation;
    // Any new paint ends a glow, which is why `PaintGlow` paints before it sets its own. Softness,
    // bone and sway stay.
    brush_.glow = 0;
    return *this;
}

MeshBuilder& MeshBuilder::PaintGlow(Color color, float glow) {
    Paint(color);
    brush_.glow = glow;
    return *this;
}

MeshBuilder& MeshBuilder::Soften(float amount) {
    brush_.softness = amount;
    return *this;
}

MeshBuilder& MeshBuilder::Bone(int index) {
    brush_.bone = index;
    return *this;
}

MeshBuilder& MeshBuilder::Sway(float amount, float rootY, float tipY) {
    brush_.sway = amount;
    brush_.swayHeights = {rootY, tipY};
    return *this;
}

MeshBuilder& MeshBuilder::At(Vec3 position, const Part& part) {
    return At(position, {}, Vec3(1), part);
}

MeshBuilder& MeshBuilder::At(Vec3 position, Vec3 angles, const Part& part) {
    return At(position, angles, Vec3(1), part);
}

MeshBuilder& MeshBuilder::At(Vec3 position, Vec3 angles, Vec3 scale, const Part& part) {
    // A part must pop whatever it pushes itself, or the `Pop` below would bring back the wrong
    // brush.
    Push(position, angles, scale);
    part();
    return Pop();
}

MeshBuilder& MeshBuilder::Mirrored(const Part& part) {
    // The part runs twice and rolls its colour variation anew, so the halves match in shape but
    // not always in shade.
    return At({}, part).At({}, {}, {-1, 1, 1}, part);
}

MeshBuilder& MeshBuilder::Around(int count, const std::function<void(int)>& part) {
    // Four parts stand at 0, 90, 180 and 270 degrees.
    for (int index = 0; index < count; ++index) At({}, {0, 360.0f * index / count, 0}, [&] { part(index); });
    return *this;
}

MeshBuilder& MeshBuilder::Push(Vec3 position, Vec3 angles, Vec3 scale) {
    saved_.push_back(brush_);
    // Points are scaled first, then turned, then moved, and only then carried into the space
    // outside.
    brush_.space = glm::scale(glm::translate(brush_.space, position) * glm::mat4_cast(Euler(angles)), scale);
    // Only an odd number of negative axes mirrors; two amount to a half turn. A mirror inside a
    // mirror cancels out.
    if (scale.x * scale.y * scale.z < 0) brush_.flipped = !brush_.flipped;
    return *this;
}

MeshBuilder& MeshBuilder::Pop() {
    brush_ = saved_.back();
    saved_.pop_back();
    return *this;
}

MeshBuilder& MeshBuilder::Face(const std::vector<Vec3>& corners) {
    AddFace(corners);
    return *this;
}

MeshBuilder& MeshBuilder::Sheet(const std::vector<Vec3>& corners) {
    // Each side is a face with its own vertices, since the two need opposite normals.
    return Face(corners).Face({corners.rbegin(), corners.rend()});
}

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, Color colorA, Color colorB, Color colorC) {
    const Vec3 corners[] = {a, b, c};
    const Color colors[] = {colorA, colorB, colorC};
    // The given colours replace the brush's fade and variation, but its glow, sway, softness and
    // bone still apply.
    AddFace(corners, colors);
    return *this;
}

// The vertices keep their own colour, glow and sway and take only the brush's space and bone. The
// inverse below needs a scale without a zero in it.
MeshBuilder& MeshBuilder::Append(const Mesh& mesh) {
    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    const glm::mat3 normalSpace = glm::transpose(glm::inverse(glm::mat3(brush_.space)));
    for (Vertex vertex : mesh.vertices) {
        vertex.position = brush_.space * Vec4(vertex.position, 1);
        vertex.normal = glm::normalize(normalSpace * vertex.normal);
        vertex.bone = static_cast<std::uint8_t>(brush_.bone);
        mesh_.vertices.push_back(vertex);
    }
    const std::size_t firstIndex = mesh_.indices.size();
    for (const std::uint32_t index : mesh.indices) mesh_.indices.push_back(first + index);
    // Reversing the whole run also reverses each triangle: 0 1 2 3 4 5 becomes 5 4 3 2 1 0, so
    // fronts stay fronts in a mirrored space.
    if (brush_.flipped) std::reverse(mesh_.indices.begin() + firstIndex, mesh_.indices.end());
    return *this;
}

MeshPtr MeshBuilder::Build(std::string name) {
    mesh_.name = std::move(name);
    // Starting at a vertex keeps the origin out of the bounds of a mesh that lies away from it.
    if (!IsEmpty()) mesh_.bounds = {mesh_.vertices[0].position, mesh_.vertices[0].position};
    for (const Vertex& vertex : mesh_.vertices) mesh_.bounds.Include(vertex.position);
    mesh_.vertices.shrink_to_fit();
    return std::make_shared<const Mesh>(std::exchange(mesh_, {}));
}

void MeshBuilder::AddFace(std::span<const Vec3> corners, std::span<const Color> colors) {
    const Vec3 localNormal = AreaNormal(corners);
    // Faces without area have no direction to normalise. They are dropped before the dice are
    // rolled, so they do not change the shades of later faces.
    if (SqrLength(localNormal) < 1e-16f) return;

    // The cofactor matrix turns normals rightly under any scale, but for the sign that a mirror gives them.
    const glm::mat3 space(brush_.space);
    // Doubling x turns a normal along (1, 1, 0) to (1, 2, 0), which is still square to the
    // stretched slope along (2, -1, 0).
    const glm::mat3 cofactor(Cross(space[1], space[2]), Cross(space[2], space[0]), Cross(space[0], space[1]));
    const Vec3 facing = Normalized(cofactor * glm::normalize(localNormal)) * (brush_.flipped ? -1.0f : 1.0f);
    // At a softness of 0 the face keeps its own normal; at 1 it is lit as if it lay flat, facing
    // up.
    const Vec3 normal = Normalized(Lerp(facing, kUp, brush_.softness));
    const float shade = brush_.variation > 0 ? 1 + dice_.Range(-brush_.variation, brush_.variation) : 1;

    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // A corner equal to the next is left out, so a quad whose upper two corners meet in a tip
        // becomes one triangle, without a sliver.
        if (corners[i] == corners[(i + 1) % corners.size()]) continue;
        const Vec3 position = brush_.space * Vec4(corners[i], 1);
        // The fade goes by height in the face's own space, so a part keeps its painting wherever
        // it is put. The sway below goes by height in the finished mesh.
        const float fade = InverseLerp(brush_.fadeHeights.x, brush_.fadeHeights.y, corners[i].y);
        const Color color = colors.empty() ? Lerp(brush_.low, brush_.high, fade).Shade(shade) : colors[i];
        const float sway = brush_.sway * InverseLerp(brush_.swayHeights.x, brush_.swayHeights.y, position.y);
        mesh_.vertices.push_back(
            {position, normal, Pack(color), static_cast<std::uint8_t>(brush_.bone), ToByte(brush_.glow), ToByte(sway)});
    }
    const std::uint32_t swap = brush_.flipped ? 1 : 0;
    // A fan from the first corner, which suits convex faces. A quad gives 0 1 2 and 0 2 3;
    // flipped, it gives 0 2 1 and 0 3 2.
    for (std::uint32_t last = first + 2; last < mesh_.vertices.size(); ++last) {
        mesh_.indices.insert(mesh_.indices.end(), {first, last - 1 + swap, last - swap});
    }
}

void MeshBuilder::AddFaceAwayFrom(Vec3 inside, std::vector<Vec3> corners) {
    // A negative product means that the front looks towards `inside`, so the corners are turned
    // round.
    if (Dot(AreaNormal(corners), corners[0] - inside) < 0) std::ranges::reverse(corners);
    AddFace(corners);
}

void MeshBuilder::Skin(const std::vector<std::vector<Vec3>>& rings, bool capped) {
    // Later rings need as many corners as the first, because corners are joined by index; `at`
    // throws on a ring shorter than the one below it.
    if (rings.size() < 2 || rings[0].size() < 3) return;

    // The two end caps come first, so that an open skin can leave them out by skipping two faces.
    // They still count towards the volume, which needs a closed surface.
    std::vector<std::vector<Vec3>> faces{{rings.front().rbegin(), rings.front().rend()}, rings.back()};
    for (std::size_t ring = 1; ring < rings.size(); ++ring) {
        const std::vector<Vec3>&below = rings[ring - 1], &above = rings[ring];
        for (std::size_t i = 0; i < below.size(); ++i) {
            const std::size_t next = (i + 1) % below.size();
            faces.push_back({below[i], below[next], above.at(next), above.at(i)});
        }
    }

    // A skin that is inside out encloses a negative volume, so callers need not mind which way their rings run.
    float volume = 0;
    // Each face adds six times the volume of the cone from the first corner to it, so a unit cube
    // sums to 6, or to -6 if inside out. Only the sign matters.
    for (const auto& face : faces) volume += Dot(AreaNormal(face), face[0] - rings[0][0]);
    for (auto& face : std::span(faces).subspan(capped ? 0 : 2)) {
        if (volume < 0) std::ranges::reverse(face);
        AddFace(face);
    }
}

}  // namespace tide
