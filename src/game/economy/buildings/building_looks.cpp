/*
 * Switches on the parts of a building's model that its level has earned, when enabled and whenever
 * a built event names this building at a level above 0, then playing the upgrade feedback.
 */
#include "game/economy/buildings/building_looks.h"

#include "engine/feedback/feedback_player.h"
#include "engine/scene/object.h"
#include "game/economy/data/building_data.h"
#include "game/quests/chain/quest_events.h"

namespace tide {

void BuildingLooks::OnCreate() {
    QuestEvents::OnBuildingBuilt().Subscribe(this, [this](Building_Scriptable& building, int level) {
        if (&building != buildingData || level == 0) return;
        ShowLevel();
        if (upgradeFeedback) upgradeFeedback->Play();
    });
}

void BuildingLooks::ShowLevel() {
    // At level 2 of three additions, the first two show and the third is hidden.
    for (int i = 0; i < std::ssize(additions); ++i) additions[i]->SetActive(i < buildingData->buildingLevel);
}

}  // namespace tide
