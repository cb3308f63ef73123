/*
 * Takes each area of the island from locked to open. `OnStart` binds the records to the scene if
 * there are none yet, then `CheckAllGrids` brings each area in line with its flags and arms those
 * being cleared. Arming adds the obstacles' stages up into `gridHealth`, which `CheckGrid` reads
 * after a hit; at zero it opens the area, saves and raises `OnGridCleaned`.
 */
#include "game/economy/grid/grid_unlocker.h"

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/slider.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/tags.h"
#include "game/core/save/save_controller.h"
#include "game/economy/grid/grid_object_script.h"

namespace tide {
namespace {

enum AreaChild { kObstacles, kCanvas, kResources, kBarrier };

// Needs the first three children to exist; only the barrier may be absent. The active, unlocked
// and cleaned flags are left as they were, so progress held in the record survives the binding.
void Bind(GridData& grid, Object& area) {
    const std::vector<Object*>& parts = area.Children();
    grid.grid = area;
    grid.gridCanvas = parts[kCanvas];
    grid.gridHealthSlider = parts[kCanvas]->GetInChildren<Slider>(Among::All);
    grid.resources.assign(parts[kResources]->Children().begin(), parts[kResources]->Children().end());
    grid.barrier = parts.size() > kBarrier ? parts[kBarrier] : nullptr;

    const std::vector<Object*>& obstacles = parts[kObstacles]->Children();
    grid.gridsObjects.resize(obstacles.size());
    for (std::size_t i = 0; i < obstacles.size(); ++i) grid.gridsObjects[i].gridObject = obstacles[i];
    // Every obstacle stands whole again in a fresh scene.
    grid.gridHealth = 0;
}

}  // namespace

void GridUnlocker::OnStart() {
    if (gridsCollection.grids.empty()) SetGameObjects();
    CheckAllGrids();
}

void GridUnlocker::SetGameObjects() {
    const std::vector<Object*>& areas = object().Children();
    gridsCollection.grids.resize(areas.size());
    for (std::size_t i = 0; i < areas.size(); ++i) Bind(gridsCollection.grids[i], *areas[i]);
}

void GridUnlocker::ActivateGrid(int index) {
    if (index < 0 || index >= std::ssize(gridsCollection.grids)) return;
    GridData& grid = gridsCollection.grids[index];
    // An area that is already open cannot go back to being cleared.
    grid.gridActive = !grid.gridUnlocked;
}

void GridUnlocker::CheckAllGrids() {
    for (GridData& grid : gridsCollection.grids) {
        if (grid.gridUnlocked) {
            for (const GridObject& obstacle : grid.gridsObjects) obstacle.gridObject->SetActive(false);
            for (Object* resource : grid.resources) resource->SetActive(true);
        } else if (grid.gridActive && grid.gridHealth <= 0) {
            // Health above zero means the area is armed already. `Arm` adds to the health, so a
            // second run would count the stages twice.
            Arm(grid);
        }
        ShowState(grid);
    }
}

void GridUnlocker::Arm(GridData& grid) {
    for (const GridObject& entry : grid.gridsObjects) {
        Object& obstacle = *entry.gridObject;
        const GridObjectScript& script = *obstacle.Get<GridObjectScript>();
        if (auto* outline = obstacle.Get<Outline>()) outline->SetEnabled(true);
        obstacle.SetTag(tags::kDestroyable);
        // Off until now, so that a player who already stands beside it is seen to arrive.
        if (auto* reach = obstacle.Get<Collider>()) reach->SetEnabled(true);
        grid.gridHealth += static_cast<int>(script.objectParts.size());
        if (script.pointer) script.pointer->SetActive(true);
    }
    // The slider's maximum keeps the total while `gridHealth` falls. Obstacles of 4, 4 and 2
    // stages give 10.
    grid.gridHealthSlider->SetMax(static_cast<float>(grid.gridHealth));
    grid.gridHealthSlider->SetValue(static_cast<float>(grid.gridHealth));
}

void GridUnlocker::ShowState(const GridData& grid) {
    grid.gridCanvas->SetActive(grid.gridActive && !grid.gridUnlocked);
    if (grid.barrier) grid.barrier->SetActive(!grid.gridUnlocked);
}

void GridUnlocker::CheckGrid(GridData& grid) {
    // The index comes from the address, so `grid` must be an element of `gridsCollection.grids`,
    // not a copy.
    const int index = static_cast<int>(&grid - gridsCollection.grids.data());
    grid.gridHealthSlider->SetValue(static_cast<float>(grid.gridHealth));
    const int total = static_cast<int>(grid.gridHealthSlider->Max());
    // With a total of 10 and 7 left, this reports 3 of 10. The clamp holds if the health drops
    // below zero.
    OnGridProgress.Raise(index, std::clamp(total - grid.gridHealth, 0, total), total);
    // `gridCleaned` lets the opening happen once, even if more calls arrive with no health left.
    if (grid.gridHealth > 0 || grid.gridCleaned) return;

    grid.gridActive = false;
    // Both flags must be set before the next two calls, which read them.
    grid.gridUnlocked = grid.gridCleaned = true;
    ActivateUnlockedResources(grid);
    ShowState(grid);
    if (GamePlayController* game = GamePlayController::Find()) game->saveController->SaveGridsData();
    OnGridCleaned.Raise(index);
}

void GridUnlocker::ActivateUnlockedResources(const GridData& grid) {
    if (!grid.gridUnlocked || !grid.gridCleaned) return;
    for (Object* resource : grid.resources) resource->SetActive(true);
}

}  // namespace tide
