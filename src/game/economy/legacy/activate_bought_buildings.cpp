/*
 * Matches the purchase records against the scene's structures once at start, and shows each
 * structure whose record is active; the others are left as the scene has them.
 */
#include "game/economy/legacy/activate_bought_buildings.h"

#include "game/core/controller/game_play_controller.h"
#include "game/economy/data/legacy_purchases.h"
#include "game/quests/tutorial/tutorial_script.h"

namespace tide {
namespace {

/// The structure's third child holds two looks: one for the tutorial's first tasks, and one for afterwards.
void ShowStageOfStory(const Object& structure, const TutorialScript* tutorial) {
    constexpr int kLastEarlyTask = 6;
    // A structure without a third child, or with fewer than two looks under it, is left alone.
    if (structure.Children().size() < 3 || structure.Children()[2]->Children().size() < 2) return;
    // Task 6 still counts as early and task 7 does not. Without a tutorial the later look is
    // shown.
    const bool isEarly = tutorial && tutorial->tutorialSavedData.tutorialIndex <= kLastEarlyTask;
    structure.Children()[2]->Children()[0]->SetActive(isEarly);
    structure.Children()[2]->Children()[1]->SetActive(!isEarly);
}

}  // namespace

void ActivateBoughtBuildings::OnStart() {
    const GamePlayController& game = *GamePlayController::Find();
    for (const Building& record : game.boughtBuildings->buildings) {
        for (const BuildingsContainer& container : buildingsContainers) {
            // The search goes on after a match, so one record can show several structures that
            // share its id.
            if (!record.isActive || container.buildingId != record.buildingID) continue;
            container.buildingGo->SetActive(true);
            if (record.buildingID == "11") ShowStageOfStory(*container.buildingGo, game.tutorialScript);
        }
    }
}

}  // namespace tide
