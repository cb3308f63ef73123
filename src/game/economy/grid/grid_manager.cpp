/*
 * Lays markers over the bounds of the object's collider. For each grid point a downward ray finds
 * the ground, points off the chosen height are dropped, and an overlap test picks the free or the
 * blocked marker. The markers are kept in cellMarkers, through which they are later hidden or
 * destroyed.
 */
#include "game/economy/grid/grid_manager.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/physics/physics.h"

namespace tide {
namespace {

constexpr float kRayHeight = 1000;
/// A ray from that high is no more exact than this.
constexpr float kLevelTolerance = 0.005f;

}  // namespace

void GridManager::GenerateGrid() {
    ClearGrid();
    const Collider* island = object().Get<Collider>();
    if (!island) return Log::Error("GridManager: No collider found on the island model for grid generation.");

    const Bounds bounds = island->WorldBounds();
    // The far edge is excluded: a width of 3 with cells of 1 gives offsets 0, 1 and 2. The cell
    // size must be above zero for the loops to advance.
    for (float x = bounds.min.x; x < bounds.max.x; x += cellSize) {
        for (float z = bounds.min.z; z < bounds.max.z; z += cellSize) {
            const Vec3 cell(x, GetIslandSurfaceHeight({x, 0, z}), z);
            // A point without ground has a height of minus infinity, so it is skipped here as
            // well.
            if (std::abs(cell.y - groundHeight) > kLevelTolerance) continue;
            const Prefab& marker = IsCellBuildable(cell) ? buildableCellPrefab : unbuildableCellPrefab;
            cellMarkers.emplace_back(Instantiate(marker, cell, {}, &object()));
        }
    }
}

void GridManager::ClearGrid() {
    for (Object* marker : cellMarkers) Destroy(marker);
    cellMarkers.clear();
}

bool GridManager::IsCellBuildable(Vec3 cellPosition) const {
    return Physics::OverlapBox(cellPosition, {cellSize / 2, 0.1f, cellSize / 2}, {}, unbuildableLayer).empty();
}

float GridManager::GetIslandSurfaceHeight(Vec3 position) const {
    // The given height is ignored; the ray covers heights from 1000 down to -1000.
    const auto hit = Physics::Raycast({position.x, kRayHeight, position.z}, -kUp, 2 * kRayHeight, groundLayer);
    return hit ? hit->point.y : -std::numeric_limits<float>::infinity();
}

void GridManager::ToggleGridVisibility(bool visible) {
    for (Object* marker : cellMarkers) marker->SetActive(visible);
}

}  // namespace tide
