#include "engine/render/triangle_stream.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/render/graphics.h"

namespace tide {
namespace {

/// Few enough to be still in the processor's cache when they are drawn.
constexpr std::uint32_t kVerticesPerDraw = 4096;
constexpr int kDrawsPerHandover = 6;

/// Rises and falls smoothly between -1 and 1, once for each unit.
float Wave(float phase) {
    const float ramp = std::abs((phase - std::floor(phase)) * 2 - 1);
    return ramp * ramp * (6 - 4 * ramp) - 1;
}

/// How far the wind carries the tip of a leaf.
Vec3 Gust(Vec3 place, float time) {
    const float downwind = place.x + place.z;
    const float flutter = Wave(time * 0.43f + downwind * 0.11f);
    return {Wave(time * 0.31f + downwind * 0.07f) * 0.25f, flutter * 0.07f, flutter * 0.12f};
}

}  // namespace

TriangleStream::TriangleStream(DeviceCache& cache, FrameStats& stats) : cache_(cache), stats_(stats) {}

void TriangleStream::BeginFrame(const Mat4& viewProjection, Vec3 eye, const Lighting& lighting,
                                const RenderTarget& target, const Rect& hidden) {
    sieve_.Aim(viewProjection, target.Size(), target.IsMultisampled(), hidden);
    eye_ = eye;
    shadowSlant_ = lighting.ShadowSlant();
    groundHeight_ = lighting.groundHeight;
}

int TriangleStream::Draw(std::span<const DrawItem> items, MeshForm form) {
    std::size_t corners = 0;
    for (const DrawItem& item : items) {
        const JointedMesh& mesh = cache_.Get(item.mesh, form);
        const bool mirrored = glm::determinant(glm::mat3(item.matrix)) < 0;
        for (const MeshPiece& piece : mesh.Pieces(item.bone)) {
            Place(piece, item.matrix);
            if (form == MeshForm::Shadow) FlattenIntoShadow();
            Append(item, mesh.Vertices(), Sift(item, piece, form, mirrored));
            corners += piece.corners.size();
        }
        if (vertexCount_ >= kVerticesPerDraw) Flush();
    }
    Flush();
    return static_cast<int>(corners / 3);
}

TriangleSieve::Corners TriangleStream::Sift(const DrawItem& item, const MeshPiece& piece, MeshForm form,
                                            bool mirrored) {
    switch (form) {
        case MeshForm::Full: return sieve_.Visible(piece.corners, points_, mirrored);
        // A figure is made of solids that are convex, or nearly, and those of each bone overlap. Outlining them
        // together only fills the hollows between them, which are too small to see.
        case MeshForm::Shadow:
            if (item.bone == DrawItem::kWhole) return sieve_.Visible(piece.corners, points_, mirrored);
            return sieve_.Outline(piece.corners, points_, mirrored);
        // An outline is only given its shape by the shader.
        case MeshForm::Outline: return sieve_.All(piece.corners, mirrored);
    }
    return {};
}

void TriangleStream::Place(const MeshPiece& piece, const Mat4& matrix) {
    const float time = Time::Now();
    points_.resize(piece.points.size());
    std::ranges::transform(piece.points, points_.begin(), [matrix, time](const MeshPiece::Point& point) {
        const Vec3 place = matrix * Vec4(point.position, 1);
        return point.sway > 0 ? place + Gust(place, time) * point.sway : place;
    });
}

// Lays the points on the ground, then slides them toward the eye, so that they also darken paths and floorboards.
void TriangleStream::FlattenIntoShadow() {
    constexpr float kLift = 0.11f;
    const float perLift = 1 / std::max(eye_.y - groundHeight_, 0.5f);
    for (Vec3& point : points_) {
        const float height = std::max(point.y - groundHeight_, 0.0f);
        const Vec3 fallen = Vec3(point.x, groundHeight_, point.z) + shadowSlant_ * height;
        // A floorboard must not darken itself.
        const float lift = height > 0.004f ? std::min(height - 0.02f, kLift) : kLift;
        point = fallen + (eye_ - fallen) * (lift * perLift);
    }
}

void TriangleStream::Append(const DrawItem& item, const std::vector<Vertex>& source,
                            std::span<const MeshPiece::Corner> corners) {
    const Material& material = item.material;
    const float cover = material.overlay.a;
    const Vec4 tint = ToVec4(material.tint.Shade(1 - cover)) / 255.0f;
    const Vec3 added = ToVec4(material.emission + material.overlay * cover);
    const float mode = material.additive ? 2 : material.unlit ? 1 : item.outlineWidth;
    const glm::mat3 axes(item.matrix);

    if (serials_.size() < source.size()) serials_.resize(source.size());
    if (vertices_.size() < vertexCount_ + corners.size()) vertices_.resize(vertexCount_ + corners.size());
    const std::uint64_t firstOfPiece = firstSerial_ + vertexCount_;
    if (indices_.size() < indexCount_ + corners.size()) indices_.resize(indexCount_ + corners.size());
    for (const MeshPiece::Corner corner : corners) {
        std::uint64_t& serial = serials_[corner.vertex];
        if (serial < firstOfPiece) {
            const Vertex& vertex = source[corner.vertex];
            const Color32 color = vertex.color;
            serial = firstSerial_ + vertexCount_;
            vertices_[vertexCount_++] = {points_[corner.point], axes * vertex.normal,
                                         Vec4(color.r, color.g, color.b, color.a) * tint,
                                         Vec4(added, std::max(mode, vertex.glow * (1 / 255.0f)))};
        }
        indices_[indexCount_++] = static_cast<std::uint32_t>(serial - firstSerial_);
    }
}

void TriangleStream::Flush() {
    if (vertexCount_ == 0) return;
    // Straight from our own memory, which a software rasteriser reads where it lies.
    const WorldVertex& first = vertices_.front();
    PointAttribute(0, 3, GL_FLOAT, sizeof first, &first.position);
    PointAttribute(1, 3, GL_FLOAT, sizeof first, &first.normal);
    PointAttribute(2, 4, GL_FLOAT, sizeof first, &first.albedo);
    PointAttribute(3, 4, GL_FLOAT, sizeof first, &first.added);
    glDrawRangeElements(GL_TRIANGLES, 0, vertexCount_ - 1, indexCount_, GL_UNSIGNED_INT, indices_.data());
    ++stats_.drawCalls;
    // A software rasteriser paints nothing until it is told to; this way it does so while the rest is prepared.
    if (inSoftware_ && stats_.drawCalls % kDrawsPerHandover == 0) glFlush();
    firstSerial_ += vertexCount_;
    vertexCount_ = indexCount_ = 0;
}

}  // namespace tide
