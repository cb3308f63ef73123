// The tutorial's record. It needs care, as a tutorial that finds itself in its first chapter deletes every save.

#include <algorithm>

#include "engine/core/log.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/game_data.h"
#include "game/core/data/inventory_data.h"
#include "game/core/data/item_data.h"
#include "game/core/save/save_controller.h"
#include "game/core/save/save_system.h"
#include "game/economy/data/building_data.h"
#include "game/economy/data/grid_data.h"
#include "game/economy/grid/grid_unlocker.h"
#include "game/quests/tutorial/tutorial_script.h"

namespace tide {
namespace {

constexpr std::string_view kWorkbenchID = "001";
constexpr std::string_view kWreckID = "002";

bool LoadWhole(const Path& path, TutorialData& record, bool& fromPrevious) {
    TutorialData saved;
    fromPrevious = false;
    // What the disk refused last is read in place of the file, as for any other record.
    if (!SaveSystem::Load(save_files::kTutorial, saved, &fromPrevious)) return false;
    // A record that parses but does not hold together is as damaged as one that does not parse.
    constexpr std::string_view kUnsound = "its chapters do not agree with its task";
    if (!saved.IsSound()) {
        SetAside(path, kUnsound);
        saved = {};
        if (!RecallPrevious(path, saved)) return false;
        fromPrevious = true;
        if (!saved.IsSound()) {
            SetAside(path, kUnsound);
            return false;
        }
    }
    record = std::move(saved);
    return true;
}

bool Owns(const InventoryData& inventory, CraftItemType kind) {
    return std::ranges::any_of(inventory.itemInstances, [kind](const ItemPtr& item) {
        return item && item->baseItemData && item->baseItemData->craftItemType == kind;
    });
}

}  // namespace

void SaveController::SaveTutorialData() {
    SaveSystem::Save(save_files::kTutorial, gamePlayController->tutorialScript->tutorialSavedData, "Tutorial Saved");
}

bool SaveController::LoadTutorialData(bool& fromPrevious) {
    TutorialData& record = gamePlayController->tutorialScript->tutorialSavedData;
    const Path path = *SaveSystem::PathOf(save_files::kTutorial);
    const bool existed = FileExists(path);
    if (LoadWhole(path, record, fromPrevious)) return true;
    // On a return home, the record in memory is the one that was lost.
    if (existed && !IsCopy()) return false;
    SaveTutorialData();
    return true;
}

/// The second chapter has no record of the quests yet, and a first chapter that is begun again deletes every save:
/// so the record is never simply written anew.
void SaveController::ResumeLostTutorial(bool recalled) {
    GamePlayController& game = *gamePlayController;
    const GameData_Scriptable& gameData = *game.gameData;
    TutorialTraces traces{
        .perksUnlocked = gameData.perksUnlocked || gameData.experienceUnlocked,
        .tutorialEnded = gameData.waveUnlocked || FileExists(*SaveSystem::PathOf(save_files::kQuest)),
    };
    if (gridUnlocker) {
        for (const GridData& area : gridUnlocker->gridsCollection.grids) {
            traces.areasOpened.push_back(area.gridCleaned || area.gridUnlocked);
        }
    }
    if (buildings_) {
        const Building_Scriptable* workbench = buildings_->GetBuildingByID(kWorkbenchID);
        const Building_Scriptable* wreck = buildings_->GetBuildingByID(kWreckID);
        traces.workbenchBuilt = workbench && workbench->buildingUnlocked;
        traces.chapterOnePassed = wreck && (wreck->buildingActive || wreck->buildingUnlocked);
    }
    // What the bag opened with, late in the first chapter, is the least that the chapter leaves behind.
    traces.chapterOnePassed |= gameData.inventoryUnlocked;
    traces.axeOwned = gameData.axeUnlocked || Owns(*game.inventoryData, CraftItemType::Axe);
    traces.pickaxeOwned = Owns(*game.inventoryData, CraftItemType::PickAxe);

    TutorialData& record = game.tutorialScript->tutorialSavedData;
    TutorialData shown = TutorialData::ShownBy(traces);
    // The version before the last write may stand a task short of it: the one that ended the first chapter.
    if (recalled && !shown.IsPast(record)) return;
    record = std::move(shown);
    Log::Warning("[SaveController] The tutorial's record was lost; it goes on at task {}.", record.tutorialIndex);
    // Nothing shows that the first chapter was passed, and starting it over deletes the saves: keep a copy.
    if (record.CurrentPart() && record.CurrentPart()->partIndex == 1) SaveSystem::BackUp();
    SaveTutorialData();
}

void SaveController::RestoreUnlocks() {
    gamePlayController->tutorialScript->tutorialSavedData.ApplyUnlocks(*gamePlayController->gameData);
    SaveGameData();
}

}  // namespace tide
