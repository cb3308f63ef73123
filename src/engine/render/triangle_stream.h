#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/device_cache.h"
#include "engine/render/draw_list.h"
#include "engine/render/shaders.h"
#include "engine/render/triangle_sieve.h"

namespace tide {

struct FrameStats;

/// Places the meshes of a pass in the world and hands their triangles to the device in a few large draws.
class TriangleStream {
public:
    TriangleStream(DeviceCache& cache, FrameStats& stats);

    void BeginFrame(const Mat4& viewProjection, Vec3 eye, const Lighting& lighting, const RenderTarget& target,
                    const Rect& hidden);
    /// In the order given, with the program in use. Returns the number of triangles that the items have.
    int Draw(std::span<const DrawItem> items, MeshForm form);

private:
    void Place(const MeshPiece& piece, const Mat4& matrix);
    void FlattenIntoShadow();
    /// The triangles of the piece in hand that can colour a pixel.
    TriangleSieve::Corners Sift(const DrawItem& item, const MeshPiece& piece, MeshForm form, bool mirrored);
    void Append(const DrawItem& item, const std::vector<Vertex>& source, std::span<const MeshPiece::Corner> corners);
    void Flush();

    DeviceCache& cache_;
    FrameStats& stats_;
    bool inSoftware_ = DrawsInSoftware();
    TriangleSieve sieve_;
    Vec3 eye_, shadowSlant_;
    float groundHeight_ = 0;

    std::vector<Vec3> points_;  ///< Of the piece in hand, in the world.
    /// For each vertex of the mesh in hand, which of all the vertices ever appended it last became.
    std::vector<std::uint64_t> serials_;
    std::uint64_t firstSerial_ = 1;  ///< That of `vertices_[0]`.
    // These only ever grow; the counts tell how much of them waits to be drawn.
    std::vector<WorldVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::uint32_t vertexCount_ = 0, indexCount_ = 0;
};

}  // namespace tide
