// The tutorial's record. It needs care, as a tutorial that finds itself in its first chapter deletes every save.

#include "game/core/controller/game_play_controller.h"
#include "game/core/save/save_controller.h"
#include "game/core/save/save_system.h"
#include "game/quests/tutorial/tutorial_script.h"

namespace tide {
namespace {

/// A record that parses but has no chapters is as damaged as one that does not.
bool LoadWhole(const Path& path, TutorialData& record) {
    TutorialData saved;
    if (!SaveSystem::Load(save_files::kTutorial, saved)) return false;
    if (saved.tutorialParts.tutorialParts_Datas.empty()) {
        SetAside(path, "it has no chapters");
        return false;
    }
    record = std::move(saved);
    return true;
}

}  // namespace

void SaveController::SaveTutorialData() {
    SaveSystem::Save(save_files::kTutorial, gamePlayController->tutorialScript->tutorialSavedData, "Tutorial Saved");
}

void SaveController::LoadTutorialData() {
    TutorialData& record = gamePlayController->tutorialScript->tutorialSavedData;
    const Path path = *SaveSystem::PathOf(save_files::kTutorial);
    const bool existed = FileExists(path);
    if (LoadWhole(path, record)) return;

    // On a return home, the record in memory is the one that was lost.
    if (!IsCopy()) {
        if (FileExists(*SaveSystem::PathOf(save_files::kQuest))) {
            record = TutorialData::Ended();
        } else if (existed) {
            SaveSystem::BackUp();
        }
    }
    SaveTutorialData();
}

void SaveController::RestoreUnlocks() {
    gamePlayController->tutorialScript->tutorialSavedData.ApplyUnlocks(*gamePlayController->gameData);
    SaveGameData();
}

}  // namespace tide
