#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/crew.h"
#include "engine/render/device_cache.h"
#include "engine/render/draw_list.h"
#include "engine/render/shaders.h"
#include "engine/render/triangle_sieve.h"

namespace tide {

struct FrameStats;

/// Places the meshes of a pass in the world and hands their triangles to the device in a few large draws. Helper
/// threads place the later draws while the device takes the first.
class TriangleStream {
public:
    TriangleStream(DeviceCache& cache, FrameStats& stats);

    void BeginFrame(const Mat4& viewProjection, Vec3 eye, const Lighting& lighting, const RenderTarget& target,
                    const Rect& hidden);
    /// In the order given, with the program in use. Returns the number of triangles that the items have.
    int Draw(std::span<const DrawItem> items, MeshForm form);

private:
    /// What one worker needs to place and sift the pieces of meshes, one after another.
    struct Workspace {
        TriangleSieve sieve;
        std::vector<Vec3> points;  ///< Of the piece in hand, in the world.
        /// For each vertex of the mesh in hand, which of all the vertices that this worker ever wrote it last became.
        std::vector<std::uint64_t> serials;
        std::uint64_t firstSerial = 1;  ///< That of the first vertex of the draw in hand.
    };
    /// A run of items that is drawn at once. Its stores only ever grow; the counts tell how much of them is filled.
    struct Batch {
        std::size_t first = 0, count = 0;  ///< Of the items.
        std::vector<WorldVertex> vertices;
        std::vector<std::uint32_t> indices;
        std::uint32_t vertexCount = 0, indexCount = 0;
    };
    /// What every worker reads while a pass is placed.
    struct Pass {
        std::span<const DrawItem> items;
        std::vector<const JointedMesh*> meshes;  ///< Those of the items, in the form drawn.
        MeshForm form;
        float time;  ///< For the leaves' sway.
    };

    /// Cuts the pass into batches of about one draw each.
    /// Returns how many, and adds the corners of all the items to `corners`.
    int Divide(std::size_t& corners);
    void Fill(Batch& batch, Workspace& space) const;
    void Place(Workspace& space, const MeshPiece& piece, const Mat4& matrix) const;
    void FlattenIntoShadow(std::vector<Vec3>& points) const;
    /// The triangles of the piece in hand that can colour a pixel.
    TriangleSieve::Corners Sift(Workspace& space, const DrawItem& item, const MeshPiece& piece, bool mirrored) const;
    static void Append(Batch& batch, Workspace& space, const DrawItem& item, const std::vector<Vertex>& source,
                       std::span<const MeshPiece::Corner> corners);
    void Submit(const Batch& batch);

    DeviceCache& cache_;
    FrameStats& stats_;
    bool inSoftware_ = DrawsInSoftware();
    Crew crew_;
    std::vector<Workspace> spaces_;  ///< One for each worker of the crew.
    std::vector<Batch> batches_;
    Pass pass_;
    Vec3 eye_, shadowSlant_;
    float groundHeight_ = 0;
};

}  // namespace tide
