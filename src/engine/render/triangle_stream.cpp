#include "engine/render/triangle_stream.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "engine/core/time.h"
#include "engine/render/graphics.h"

namespace tide {
namespace {

/// The corners of the triangles of one draw, counted before those that cannot be seen are sifted out. That leaves few
/// enough vertices to be still in the processor's cache when they are drawn.
constexpr std::size_t kCornersPerDraw = 6'000;
constexpr int kDrawsPerHandover = 6;

/// Threads that place triangles while this one hands others to the device.
int Helpers() {
    return std::thread::hardware_concurrency() >= 4 ? 2 : 0;
}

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

TriangleStream::TriangleStream(DeviceCache& cache, FrameStats& stats)
    : cache_(cache), stats_(stats), crew_(Helpers()), spaces_(crew_.Size()) {}

void TriangleStream::BeginFrame(const Mat4& viewProjection, Vec3 eye, const Lighting& lighting,
                                const RenderTarget& target, const Rect& hidden) {
    for (Workspace& space : spaces_) space.sieve.Aim(viewProjection, target.Size(), target.IsMultisampled(), hidden);
    eye_ = eye;
    shadowSlant_ = lighting.ShadowSlant();
    groundHeight_ = lighting.groundHeight;
}

int TriangleStream::Draw(std::span<const DrawItem> items, MeshForm form) {
    // The cache is filled here, so that the workers only ever read it.
    pass_.items = items;
    pass_.form = form;
    pass_.time = Time::Now();
    pass_.meshes.clear();
    for (const DrawItem& item : items) pass_.meshes.push_back(&cache_.Get(item.mesh, form));

    std::size_t corners = 0;
    const int count = Divide(corners);
    crew_.Run(
        count, [this](int batch, int worker) { Fill(batches_[batch], spaces_[worker]); },
        [this](int batch) { Submit(batches_[batch]); });
    return static_cast<int>(corners / 3);
}

int TriangleStream::Divide(std::size_t& corners) {
    int count = 0;
    std::size_t inBatch = 0;
    for (std::size_t i = 0; i < pass_.items.size(); ++i) {
        if (inBatch == 0) {
            if (std::ssize(batches_) == count) batches_.emplace_back();
            Batch& batch = batches_[count++];
            batch.first = i;
            batch.count = 0;
        }
        ++batches_[count - 1].count;
        for (const MeshPiece& piece : pass_.meshes[i]->Pieces(pass_.items[i].bone)) inBatch += piece.corners.size();
        if (inBatch >= kCornersPerDraw || i + 1 == pass_.items.size()) {
            corners += inBatch;
            inBatch = 0;
        }
    }
    return count;
}

void TriangleStream::Fill(Batch& batch, Workspace& space) const {
    batch.vertexCount = batch.indexCount = 0;
    for (std::size_t i = batch.first; i < batch.first + batch.count; ++i) {
        const DrawItem& item = pass_.items[i];
        const JointedMesh& mesh = *pass_.meshes[i];
        const bool mirrored = glm::determinant(glm::mat3(item.matrix)) < 0;
        for (const MeshPiece& piece : mesh.Pieces(item.bone)) {
            Place(space, piece, item.matrix);
            if (pass_.form == MeshForm::Shadow) FlattenIntoShadow(space.points);
            Append(batch, space, item, mesh.Vertices(), Sift(space, item, piece, mirrored));
        }
    }
    space.firstSerial += batch.vertexCount;
}

TriangleSieve::Corners TriangleStream::Sift(Workspace& space, const DrawItem& item, const MeshPiece& piece,
                                            bool mirrored) const {
    TriangleSieve& sieve = space.sieve;
    switch (pass_.form) {
        case MeshForm::Full: return sieve.Visible(piece.corners, space.points, mirrored);
        // A figure is made of solids that are convex, or nearly, and those of each bone overlap. Outlining them
        // together only fills the hollows between them, which are too small to see.
        case MeshForm::Shadow:
            if (item.bone == DrawItem::kWhole) return sieve.Visible(piece.corners, space.points, mirrored);
            return sieve.Outline(piece.corners, space.points, mirrored);
        // An outline is only given its shape by the shader.
        case MeshForm::Outline: return sieve.All(piece.corners, mirrored);
    }
    return {};
}

void TriangleStream::Place(Workspace& space, const MeshPiece& piece, const Mat4& matrix) const {
    const float time = pass_.time;
    space.points.resize(piece.points.size());
    std::ranges::transform(piece.points, space.points.begin(), [matrix, time](const MeshPiece::Point& point) {
        const Vec3 place = matrix * Vec4(point.position, 1);
        return point.sway > 0 ? place + Gust(place, time) * point.sway : place;
    });
}

// Lays the points on the ground, then slides them toward the eye, so that they also darken paths and floorboards.
void TriangleStream::FlattenIntoShadow(std::vector<Vec3>& points) const {
    constexpr float kLift = 0.11f;
    const float perLift = 1 / std::max(eye_.y - groundHeight_, 0.5f);
    for (Vec3& point : points) {
        const float height = std::max(point.y - groundHeight_, 0.0f);
        const Vec3 fallen = Vec3(point.x, groundHeight_, point.z) + shadowSlant_ * height;
        // A floorboard must not darken itself.
        const float lift = height > 0.004f ? std::min(height - 0.02f, kLift) : kLift;
        point = fallen + (eye_ - fallen) * (lift * perLift);
    }
}

void TriangleStream::Append(Batch& batch, Workspace& space, const DrawItem& item, const std::vector<Vertex>& source,
                            std::span<const MeshPiece::Corner> corners) {
    const Material& material = item.material;
    const float cover = material.overlay.a;
    const Vec4 tint = ToVec4(material.tint.Shade(1 - cover)) / 255.0f;
    const Vec3 added = ToVec4(material.emission + material.overlay * cover);
    const float mode = material.additive ? 2 : material.unlit ? 1 : item.outlineWidth;
    const glm::mat3 axes(item.matrix);

    std::vector<std::uint64_t>& serials = space.serials;
    if (serials.size() < source.size()) serials.resize(source.size());
    std::uint32_t& vertexCount = batch.vertexCount;
    std::uint32_t& indexCount = batch.indexCount;
    if (batch.vertices.size() < vertexCount + corners.size()) batch.vertices.resize(vertexCount + corners.size());
    if (batch.indices.size() < indexCount + corners.size()) batch.indices.resize(indexCount + corners.size());
    const std::uint64_t firstOfPiece = space.firstSerial + vertexCount;
    for (const MeshPiece::Corner corner : corners) {
        std::uint64_t& serial = serials[corner.vertex];
        if (serial < firstOfPiece) {
            const Vertex& vertex = source[corner.vertex];
            const Color32 color = vertex.color;
            serial = space.firstSerial + vertexCount;
            batch.vertices[vertexCount++] = {space.points[corner.point], axes * vertex.normal,
                                             Vec4(color.r, color.g, color.b, color.a) * tint,
                                             Vec4(added, std::max(mode, vertex.glow * (1 / 255.0f)))};
        }
        batch.indices[indexCount++] = static_cast<std::uint32_t>(serial - space.firstSerial);
    }
}

void TriangleStream::Submit(const Batch& batch) {
    if (batch.vertexCount == 0) return;
    // Straight from our own memory, which a software rasteriser reads where it lies.
    const WorldVertex& first = batch.vertices.front();
    PointAttribute(0, 3, GL_FLOAT, sizeof first, &first.position);
    PointAttribute(1, 3, GL_FLOAT, sizeof first, &first.normal);
    PointAttribute(2, 4, GL_FLOAT, sizeof first, &first.albedo);
    PointAttribute(3, 4, GL_FLOAT, sizeof first, &first.added);
    glDrawRangeElements(GL_TRIANGLES, 0, batch.vertexCount - 1, batch.indexCount, GL_UNSIGNED_INT,
                        batch.indices.data());
    ++stats_.drawCalls;
    // A software rasteriser paints nothing until it is told to; this way it does so while the rest is prepared.
    if (inSoftware_ && stats_.drawCalls % kDrawsPerHandover == 0) glFlush();
}

}  // namespace tide
