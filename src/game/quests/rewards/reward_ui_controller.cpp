/*
 * Fills the reward panel with one icon per reward and closes it when the claim button is clicked.
 */
#include "game/quests/rewards/reward_ui_controller.h"

#include "engine/ui/button.h"
#include "game/core/interface/widgets.h"

namespace tide {

void RewardUIController::OnCreate() {
    claimButton->onClick.Subscribe(this, &RewardUIController::Hide);
}

void RewardUIController::ShowRewards(const std::vector<GeneratedReward>& rewards) {
    root->SetActive(true);
    for (Object* child : rewardContentParent->Children()) {
        // Icons from the previous showing go first, or they would stay beside the new ones.
        if (child->Name() != "RewardText") Destroy(child);
    }
    for (const GeneratedReward& reward : rewards) {
        Instantiate(rewardIconPrefab, *rewardContentParent).Get<ResourceUIItem>()->Setup(reward.icon, reward.amount);
    }
}

void RewardUIController::Hide() {
    root->SetActive(false);
}

}  // namespace tide
