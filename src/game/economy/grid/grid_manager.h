#pragma once

#include <vector>

#include "engine/scene/prefab.h"

namespace tide {

/// Covers the level ground of its object's collider with markers that tell free cells from blocked ones.
class GridManager : public Component {
public:
    float cellSize = 1;
    LayerMask unbuildableLayer;
    Prefab buildableCellPrefab, unbuildableCellPrefab;
    std::vector<Ref<Object>> cellMarkers;
    LayerMask groundLayer;
    float groundHeight = 0;

    void GenerateGrid();
    void ClearGrid();
    bool IsCellBuildable(Vec3 cellPosition) const;
    /// Minus infinity where there is no ground.
    float GetIslandSurfaceHeight(Vec3 position) const;
    float GetTerrainHeight(Vec3 position) const { return GetIslandSurfaceHeight(position); }
    void ToggleGridVisibility(bool visible);

private:
    void OnStart() override { GenerateGrid(); }
};

}  // namespace tide
