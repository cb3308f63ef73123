#pragma once

#include <vector>

#include "engine/scene/prefab.h"
#include "game/player/data/generated_reward.h"

namespace tide {

class Button;

/// The panel that lists what has just been won. It only shows: whoever opens it has granted the rewards.
class RewardUIController : public Component {
public:
    Ref<Object> root;
    Ref<Object> rewardContentParent;  ///< A child named "RewardText" is a caption, and stays.
    Prefab rewardIconPrefab;          ///< Carries a `ResourceUIItem`.
    Ref<Button> claimButton;

    void ShowRewards(const std::vector<GeneratedReward>& rewards);
    void Hide();

private:
    void OnCreate() override;
};

}  // namespace tide
