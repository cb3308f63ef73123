#pragma once

#include <vector>

#include "engine/core/date_time.h"
#include "engine/storage/fields.h"
#include "engine/ui/sprite.h"
#include "game/core/data/enums.h"

namespace tide {

struct ItemData_Scriptable;

/// What one day of the calendar gives.
struct RewardData {
    int day = 1;
    int count = 1;
    ResourceType type = ResourceType::None;  ///< `None` gives `itemReward` instead.
    ItemData_Scriptable* itemReward = nullptr;
    Sprite icon;
    bool claimed = false;

    void Describe(Fields& fields) {
        fields("day", day, {.min = 1});
        fields("count", count, {.min = 1});
        fields("type", type);
        fields("itemReward", itemReward);
    }
};

/// The claims so far.
struct DailyRewardData {
    DateTime lastClaimDate;
    std::vector<int> claimedDays;

    void Describe(Fields& fields) {
        fields("lastClaimDate", lastClaimDate);
        fields("claimedDays", claimedDays);
    }
};

}  // namespace tide
