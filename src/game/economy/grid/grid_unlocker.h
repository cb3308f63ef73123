#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/economy/data/grid_data.h"

namespace tide {

/// Opens the island area by area. Each child of its object is an area, whose own children are, in order: the
/// obstacles' parent, the health canvas, the parent of what the area holds once it is open, and its barrier.
class GridUnlocker : public Component {
public:
    GridsCollection gridsCollection;
    Event<int> OnGridCleaned;             ///< With the area's index.
    Event<int, int, int> OnGridProgress;  ///< With the area's index, the hits made and the hits in all.

    /// Marks an area as being cleared; `CheckAllGrids` then arms it.
    void ActivateGrid(int index);
    /// Arms the active areas and opens the unlocked ones.
    void CheckAllGrids();
    /// After each hit: shows and reports the progress, and opens the area when nothing is left.
    void CheckGrid(GridData& grid);
    void ActivateUnlockedResources(const GridData& grid);
    /// Binds the records to the scene's areas, whatever the file held. A half-cleared area will be armed afresh.
    void SetGameObjects();

private:
    void OnStart() override;
    static void Arm(GridData& grid);
    static void ShowState(const GridData& grid);
};

}  // namespace tide
