/*
 * Gathers changes to navigation sources and turns them into baked tiles only when `Refresh` is
 * called, then answers path queries on the result. A change marks the tiles under a source's old
 * and new bounds, and the refresh bakes each marked tile from all the sources that reach it. The
 * queries do not refresh by themselves, so callers do that first.
 */
#include "engine/navigation/nav_baker.h"

#include <algorithm>

namespace tide {
namespace {

constexpr int kMostTiles = 2048;
constexpr int kMostPolygonsInTile = 512;
constexpr int kMostSearchNodes = 4096;

}  // namespace

NavBaker::NavBaker() {
    const dtNavMeshParams layout{{0, 0, 0}, TileInput::kSize, TileInput::kSize, kMostTiles, kMostPolygonsInTile};
    mesh_.init(&layout);
    query.init(&mesh_, kMostSearchNodes);
}

void NavBaker::NoteChange(NavSource& source) {
    // The flag keeps a source in the list at most once, however often it changes between
    // refreshes.
    if (!std::exchange(source.queued_, true)) changed_.push_back(&source);
}

void NavBaker::Remove(NavSource& source) {
    if (std::exchange(source.queued_, false)) std::erase(changed_, &source);
    std::erase(sources_, &source);
    // The tiles that it covered are marked, so the next refresh bakes them without it. A source
    // that was never baked marks nothing.
    Spoil(std::exchange(source.baked_, std::nullopt));
}

void NavBaker::Spoil(const std::optional<Bounds>& bounds) {
    if (!bounds) return;
    const auto tileAt = [](float coordinate) { return FloorToInt(coordinate / TileInput::kSize); };
    // Widened by the border because geometry just outside a tile is also part of that tile's
    // input.
    const Vec3 min = bounds->min - TileInput::kBorder;
    const Vec3 max = bounds->max + TileInput::kBorder;
    for (int column = tileAt(min.x); column <= tileAt(max.x); ++column) {
        for (int row = tileAt(min.z); row <= tileAt(max.z); ++row) spoiledTiles_.emplace(column, row);
    }
}

std::uint32_t NavBaker::Refresh() {
    for (NavSource* source : changed_) {
        source->queued_ = false;
        // Taken out first and put back below only if the new survey finds geometry, so `sources_`
        // holds no duplicates and each entry has bounds to dereference.
        if (source->baked_) std::erase(sources_, source);
        Spoil(source->baked_);
        source->baked_ = source->Survey();
        Spoil(source->baked_);
        if (source->baked_) sources_.push_back(source);
    }
    changed_.clear();
    if (spoiledTiles_.empty()) return version_;

    for (const auto& [column, row] : spoiledTiles_) {
        TileInput tile{column, row};
        for (const NavSource* source : sources_) {
            if (tile.Reaches(*source->baked_)) source->Contribute(tile);
        }
        BakeTile(tile, mesh_);
    }
    spoiledTiles_.clear();
    return ++version_;
}

std::optional<NavPoint> NavBaker::Nearest(Vec3 position, float maxDistance) const {
    // Most points are on or beside the mesh, and a small search is much cheaper than a wide one.
    for (float reach = std::min(1.0f, maxDistance);; reach = std::min(reach * 3, maxDistance)) {
        // A limit of 6 is searched with reaches 1, 3 and 6.
        const Vec3 extents(reach);
        NavPoint nearest;
        query.findNearestPoly(&position.x, &extents.x, &filter, &nearest.polygon, &nearest.position.x);
        // The search covers a box, whose corners lie farther away than `reach`. A hit out there is
        // not accepted yet, as a nearer point may lie just outside the box.
        if (nearest.polygon != 0 && Distance(nearest.position, position) <= reach) return nearest;
        if (reach >= maxDistance) return std::nullopt;
    }
}

PathStatus NavBaker::Route(const NavPoint& from, NavPoint& to, std::vector<dtPolyRef>& polygons) const {
    int count = 0;
    polygons.resize(kLongestPath);
    query.findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &filter, polygons.data(), &count,
                   kLongestPath);
    polygons.resize(count);
    if (polygons.empty()) return PathStatus::Invalid;
    if (polygons.back() == to.polygon) return PathStatus::Complete;

    const Vec3 goal = to.position;
    // The route stopped short of the goal, so `to` becomes the point of its last polygon nearest
    // the goal, and the caller's end matches the polygons.
    to.polygon = polygons.back();
    query.closestPointOnPoly(to.polygon, &goal.x, &to.position.x, nullptr);
    return PathStatus::Partial;
}

std::vector<Vec3> NavBaker::Straighten(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons) const {
    std::vector<Vec3> corners(polygons.size() + 2);
    int count = 0;
    query.findStraightPath(&from.x, &to.x, polygons.data(), static_cast<int>(polygons.size()), &corners.front().x,
                           nullptr, nullptr, &count, static_cast<int>(corners.size()));
    corners.resize(count);
    return corners;
}

}  // namespace tide
