/*
 * Turns the triangles and cuts collected for one square of the navigation mesh into a Detour tile.
 * BakeTile drops the old tile and calls Bake, which has FindOpenGround turn the ground into cells,
 * traces those into contours, polygons and height detail, and leaves AddTile to pack the result.
 * Each stage reads what the one before it wrote, so their order is fixed. The Recast objects
 * belong to Own handles that free them on early returns too, while the packed tile passes to the
 * mesh.
 */
#include "engine/navigation/nav_tile.h"

#include <limits>
#include <memory>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/core/log.h"
#include "engine/navigation/nav_mesh.h"

namespace tide {
namespace {

constexpr float kCellHeight = 0.05f;
constexpr float kHeadroom = 1.8f;
// The casts drop fractions, so a limit that is no multiple of the cell counts as the next lower
// one: a headroom of 1.83 would still be 36 cells.
constexpr int kHeadroomCells = static_cast<int>(kHeadroom / kCellHeight);
constexpr int kStepCells = static_cast<int>(NavMesh::kStepHeight / kCellHeight);
constexpr int kClearanceCells = static_cast<int>(NavMesh::kClearance / TileInput::kCellSize);
// 48 + 2 * 4 = 56 cells, or 14 units, of which the middle 12 units are the tile's own.
constexpr int kSideCells = TileInput::kCells + 2 * TileInput::kBorderCells;
/// Patches of fewer cells are dropped, as nobody could stand on them.
constexpr int kLeastPatch = 8;
// How far a simplified outline may stray from the cells: 1.1 * 0.25 = 0.275 units.
constexpr float kEdgeErrorCells = 1.1f;
// Unlike the edge error, this spacing and the height error below are in world units.
constexpr float kHeightSampleSpacing = 2;
constexpr float kHeightError = 0.08f;

// The deleter is a plain function pointer, so objects with different release functions share one
// pattern.
template <class T>
auto Own(T* made, void (*release)(T*)) {
    return std::unique_ptr<T, void (*)(T*)>(made, release);
}

// Needs at least one triangle, or the height range stays inside out; BakeTile checks for that.
Bounds FieldBounds(const TileInput& input) {
    float lowest = std::numeric_limits<float>::max();
    float highest = std::numeric_limits<float>::lowest();
    for (const auto& triangle : input.triangles) {
        lowest = std::min({lowest, triangle.a.y, triangle.b.y, triangle.c.y});
        highest = std::max({highest, triangle.a.y, triangle.b.y, triangle.c.y});
    }
    // Half a cell off the grid, so that ground at a round height does not flicker between two cells.
    const float floor = std::floor(lowest) - 1 - kCellHeight / 2;
    // The field starts a border's width before the tile: for column 1, x runs from 12 - 1 = 11 to
    // 11 + 14 = 25.
    const Vec3 corner(input.column * TileInput::kSize - TileInput::kBorder, floor,
                      input.row * TileInput::kSize - TileInput::kBorder);
    const float side = kSideCells * TileInput::kCellSize;
    return {corner, corner + Vec3(side, highest + 1 - floor, side)};
}

/// Leaves the part of a triangle that lies above its surface's lowest height.
int ClipBelow(const TileInput::Triangle& triangle, Vec3 (&kept)[4]) {
    // Walks the edges in order, keeping corners on or above the limit and adding a point where an
    // edge crosses it. Heights 0, 2, 2 with a limit of 1 give four points: a crossing, both upper
    // corners, and the second crossing. With two corners below, three points remain, and with all
    // below, none.
    const Vec3 corners[] = {triangle.a, triangle.b, triangle.c};
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        const Vec3 from = corners[i], to = corners[(i + 1) % 3];
        if (from.y >= triangle.minHeight) kept[count++] = from;
        if ((from.y >= triangle.minHeight) != (to.y >= triangle.minHeight)) {
            kept[count++] = Lerp(from, to, InverseLerp(from.y, to.y, triangle.minHeight));
        }
    }
    return count;
}

void Rasterize(rcContext& context, const TileInput& input, rcHeightfield& field) {
    // Comparing with the normal's length avoids a division, so a triangle without area simply
    // fails the test. The absolute value makes the winding irrelevant. Steep triangles are still
    // drawn, as unwalkable, because they take up space and limit the headroom beneath them.
    const float flatEnough = std::cos(Radians(NavMesh::kMaxSlope));
    for (const auto& triangle : input.triangles) {
        const Vec3 normal = Cross(triangle.b - triangle.a, triangle.c - triangle.a);
        const unsigned char area = std::abs(normal.y) > flatEnough * Length(normal) ? RC_WALKABLE_AREA : RC_NULL_AREA;
        Vec3 kept[4];
        const int count = ClipBelow(triangle, kept);
        // A fan around the first point: four points make two triangles, and fewer than three draw
        // nothing.
        for (int i = 2; i < count; ++i) {
            rcRasterizeTriangle(&context, &kept[0].x, &kept[i - 1].x, &kept[i].x, area, field, kStepCells);
        }
    }
}

void Cut(rcContext& context, const TileInput::Cut& cut, rcCompactHeightfield& open) {
    // A cell is cut when its middle is inside, so the outline is grown for a thin fence to cut anything at all.
    Vec3 middle;
    for (Vec3 corner : cut.outline) middle += corner / static_cast<float>(cut.outline.size());
    // Flipped where needed to point away from the middle, so the outline may run either way round.
    const auto outward = [&](Vec3 from, Vec3 to) {
        const Vec3 normal = Normalized(Cross(to - from, kUp));
        return Dot(normal, from - middle) < 0 ? -normal : normal;
    };
    std::vector<Vec3> grown;
    for (std::size_t i = 0, count = cut.outline.size(); i < count; ++i) {
        const Vec3 corner = cut.outline[i];
        const Vec3 before = outward(cut.outline[(i + count - 1) % count], corner);
        const Vec3 after = outward(corner, cut.outline[(i + 1) % count]);
        // Moves both neighbouring edges out by a third of a cell, about 0.083. At a right angle
        // the dot product is 0 and the normals are added as they are; on a straight line it is 1
        // and their doubled sum is halved. The lower limit of 1 keeps sharp corners from shooting
        // far out.
        grown.push_back(corner +
                        (before + after) * (TileInput::kCellSize / 3 / std::max(1 + Dot(before, after), 1.0f)));
    }
    rcMarkConvexPolyArea(&context, &grown.front().x, static_cast<int>(grown.size()), cut.bottom, cut.top, RC_NULL_AREA,
                         open);
}

bool FindOpenGround(rcContext& context, const TileInput& input, rcCompactHeightfield& open) {
    const Bounds bounds = FieldBounds(input);
    const auto field = Own(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context, *field, kSideCells, kSideCells, &bounds.min.x, &bounds.max.x,
                             TileInput::kCellSize, kCellHeight)) {
        return false;
    }
    Rasterize(context, input, *field);
    if (!rcBuildCompactHeightfield(&context, kHeadroomCells, kStepCells, *field, open)) return false;
    // Cuts come before the erosion, so that agents keep their clearance from obstacles as well as
    // from ledges and walls.
    for (const auto& cut : input.cuts) Cut(context, cut, open);
    return rcErodeWalkableArea(&context, kClearanceCells, open) &&
           rcBuildLayerRegions(&context, open, TileInput::kBorderCells, kLeastPatch);
}

bool AddTile(const TileInput& input, rcPolyMesh& polygons, rcPolyMeshDetail& heights, dtNavMesh& mesh) {
    // Recast lays the mesh on top of the cells and its height detail one cell above that; both go back on the ground.
    polygons.bmin[1] -= kCellHeight / 2;
    for (int i = 0; i < heights.nverts; ++i) heights.verts[3 * i + 1] -= 1.5f * kCellHeight;
    // Detour's default query filter passes only polygons that share a flag with it, so with zero
    // here no path would use them.
    std::fill_n(polygons.flags, polygons.npolys, 1);

    dtNavMeshCreateParams tile{};
    tile.verts = polygons.verts;
    tile.vertCount = polygons.nverts;
    tile.polys = polygons.polys;
    tile.polyAreas = polygons.areas;
    tile.polyFlags = polygons.flags;
    tile.polyCount = polygons.npolys;
    tile.nvp = polygons.nvp;
    tile.detailMeshes = heights.meshes;
    tile.detailVerts = heights.verts;
    tile.detailVertsCount = heights.nverts;
    tile.detailTris = heights.tris;
    tile.detailTriCount = heights.ntris;
    tile.tileX = input.column;
    tile.tileY = input.row;
    // rcBuildContours has already taken the border off these bounds, so for column 1 they run from
    // x = 12 to 24.
    rcVcopy(tile.bmin, polygons.bmin);
    rcVcopy(tile.bmax, polygons.bmax);
    tile.walkableHeight = kHeadroom;
    tile.walkableRadius = NavMesh::kClearance;
    tile.walkableClimb = NavMesh::kStepHeight;
    tile.cs = TileInput::kCellSize;
    tile.ch = kCellHeight;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&tile, &data, &size)) return false;
    // With DT_TILE_FREE_DATA the mesh owns the data once it accepts the tile; after a refusal it
    // must be freed here.
    if (dtStatusSucceed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) return true;
    dtFree(data);
    return false;
}

bool Bake(const TileInput& input, dtNavMesh& mesh) {
    rcContext context(false);
    const auto open = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const auto contours = Own(rcAllocContourSet(), rcFreeContourSet);
    const auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
    const auto heights = Own(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    if (!FindOpenGround(context, input, *open)) return false;
    if (!rcBuildContours(&context, *open, kEdgeErrorCells, 0, *contours)) return false;
    // No contours, or no polygons further down, means that there is nowhere to walk. That counts
    // as success, and no tile is added.
    if (contours->nconts == 0) return true;
    if (!rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons)) return false;
    if (polygons->npolys == 0) return true;
    return rcBuildPolyMeshDetail(&context, *polygons, *open, kHeightSampleSpacing, kHeightError, *heights) &&
           AddTile(input, *polygons, *heights, mesh);
}

}  // namespace

void BakeTile(const TileInput& input, dtNavMesh& mesh) {
    // Must come first, as addTile refuses a place that is taken. If the bake then fails, the
    // square stays empty instead of keeping outdated ground.
    if (const dtTileRef old = mesh.getTileRefAt(input.column, input.row, 0)) mesh.removeTile(old, nullptr, nullptr);
    if (!input.triangles.empty() && !Bake(input, mesh)) {
        Log::Error("Could not bake the navigation tile {}, {}", input.column, input.row);
    }
}

}  // namespace tide
