#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/quests/daily/daily_reward_data.h"

namespace tide {

class GamePlayController;
class RewardContainer;

/// The calendar of daily rewards. Day n can be claimed once n - 1 whole days have passed since the latest claim.
///
/// It sits on its window, and asks for the time when that is opened: once in each scene, or until it gets an answer.
class DailyRewardManager : public Component {
public:
    Ref<GamePlayController> gamePlayController;
    /// The scheme and host of the time service.
    std::string timeService;
    std::vector<Ref<RewardContainer>> rewardsObject;  ///< A cell for each day, in order.
    std::vector<RewardData> rewardsList;
    Ref<Object> failureNote;  ///< Shown when the time could not be had.

    Routine CheckInternetAndInitialize();

private:
    void OnCreate() override;
    void OnEnable() override;

    void InitializeCalendar(DateTime now);
    RewardContainer* CellOf(const RewardData& reward) const;
    void DrawCell(const RewardData& reward, bool claimable) const;
    void ClaimReward(RewardData& reward);
    void Grant(const RewardData& reward) const;
    void GrantItem(ItemData_Scriptable& definition, int count) const;
    void SaveClaims();

    DailyRewardData rewardData_;
    bool initialized_ = false;
    /// The disk refused the last claim: the file is older than what is here, and must not be read over it.
    bool unsaved_ = false;
};

}  // namespace tide
