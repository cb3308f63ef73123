/*
 * Draws a calendar of rewards, opens the days that are due by a time fetched over the network, and
 * pays out a claimed day. Opening the window shows the cells locked from the local record first;
 * the request follows, and its answer lets InitializeCalendar unlock cells and attach the click
 * handlers that lead to ClaimReward. rewardData_ holds the claims throughout, and the `claimed`
 * flag of each reward is derived from it. While initialized_ is false, opening the window runs the
 * whole check again.
 */
#include "game/quests/daily/daily_reward_manager.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/net/web.h"
#include "engine/platform/platform.h"
#include "engine/scene/scenes.h"
#include "engine/storage/record_file.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/inventory_data.h"
#include "game/core/data/item_data.h"
#include "game/core/data/resources_data.h"
#include "game/core/localization/localization_manager.h"
#include "game/core/save/save_controller.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/travel/internet_controller.h"
#include "game/economy/inventory/inventory_container.h"
#include "game/quests/daily/reward_container.h"

namespace tide {
namespace {

constexpr std::string_view kTimeQuery = "/api/Time/current/zone?timeZone=UTC";
constexpr float kTimeoutSeconds = 10;

constexpr Color kClaimedTint{0.5f, 0.5f, 0.5f, 1};
constexpr Color kLockedTint{0.5f, 0.5f, 0.5f, 0.5f};

/// The part of the time service's reply that matters.
struct ServerTime {
    DateTime dateTime;

    void Describe(Fields& fields) { fields("dateTime", dateTime); }
};

// Fails in three cases: the request failed, its body could not be read, or the date is still at
// its default. The last must not pass as a time, since InitializeCalendar takes a default date to
// mean that nothing has been claimed.
Result<DateTime> TimeIn(const WebResponse& response) {
    if (!response.Succeeded()) return Failure{response.error};
    ServerTime reply;
    if (const Status read = FromJson(response.body, reply); !read) return Failure{"the reply: " + read.Error()};
    if (reply.dateTime == DateTime{}) return Failure{"the reply has no dateTime"};
    return reply.dateTime;
}

/// Outside the save folder, so that starting over does not give the rewards again.
Path SavePath() {
    return Platform::Current().DataFolder() / "DailyRewardData.json";
}

}  // namespace

// Clearing the flag does not ask for the time by itself; the next OnEnable does.
void DailyRewardManager::OnCreate() {
    Scenes::OnLoaded().Subscribe(this, [this](const Scene&) { initialized_ = false; });
}

void DailyRewardManager::OnEnable() {
    if (!initialized_) {
        Start(CheckInternetAndInitialize());
        return;
    }
    // The language may have changed since the cells were drawn.
    for (const RewardData& reward : rewardsList) {
        // The button's present state is passed back in, so a redraw changes texts and pictures but
        // not which days are open.
        if (const RewardContainer* cell = CellOf(reward)) DrawCell(reward, cell->rewardButton->interactable);
    }
}

Routine DailyRewardManager::CheckInternetAndInitialize() {
    failureNote->SetActive(false);
    // Each run of the check tries the refused write again, and skips reading because the claims in
    // memory are the newer ones.
    if (unsaved_) {
        SaveClaims();
    } else {
        // Reset first, so that whatever the load does not fill in is at its default and not left
        // from an earlier reading.
        rewardData_ = {};
        LoadRecord(SavePath(), rewardData_);
    }
    for (RewardData& reward : rewardsList) {
        // The flag is not part of the reward's described fields, so it is worked out here from the
        // list of claimed days. Every cell is drawn locked until a time is known.
        reward.claimed = std::count(rewardData_.claimedDays.begin(), rewardData_.claimedDays.end(), reward.day) > 0;
        DrawCell(reward, false);
    }

    InternetController& internet = *gamePlayController->internetController;
    // Leaving here, or failing below, keeps initialized_ false, so the next opening of the window
    // tries again.
    if (!internet.CheckTheInternetConnection()) {
        internet.OpenNoNetworkPanel();
        Log::Warning("No internet connection. Daily rewards cannot be updated.");
        failureNote->SetActive(true);
        co_return;
    }
    const WebResponse response = co_await WebGet(timeService + std::string(kTimeQuery), kTimeoutSeconds);
    if (const Result<DateTime> now = TimeIn(response)) {
        InitializeCalendar(*now);
    } else {
        Log::Error("Failed to get server time. {}", now.Error());
        failureNote->SetActive(true);
    }
}

// Runs only with a time from the service, after the `claimed` flags have been set.
void DailyRewardManager::InitializeCalendar(DateTime now) {
    initialized_ = true;
    // Before the first claim the count starts now: no whole day has passed, so only day 1 opens.
    if (rewardData_.lastClaimDate == DateTime{}) rewardData_.lastClaimDate = now;
    // Part days are cut off. A claim 50 hours ago gives 2, so days 1 to 3 open unless they have
    // been claimed already; at 47 hours it gives 1 and day 3 stays locked.
    const auto days = std::chrono::duration_cast<std::chrono::days>(now - rewardData_.lastClaimDate).count();
    for (RewardData& reward : rewardsList) {
        RewardContainer* cell = CellOf(reward);
        if (!cell) continue;
        DrawCell(reward, !reward.claimed && reward.day <= days + 1);
        // This runs again after a scene load, and a handler left from before would make one click
        // call ClaimReward twice.
        cell->rewardButton->onClick.Unsubscribe(this);
        // The handler holds a reference into rewardsList, so that list must not grow, shrink or be
        // reordered while the buttons are subscribed.
        cell->rewardButton->onClick.Subscribe(this, [this, &reward] { ClaimReward(reward); });
    }
}

// Days count from 1 and cells from 0, so day 1 is cell 0. With 7 cells, day 8 gives null, as does
// an empty slot; callers check for that.
RewardContainer* DailyRewardManager::CellOf(const RewardData& reward) const {
    return reward.day >= 1 && reward.day <= std::ssize(rewardsObject) ? rewardsObject[reward.day - 1].Get() : nullptr;
}

void DailyRewardManager::DrawCell(const RewardData& reward, bool claimable) const {
    RewardContainer* cell = CellOf(reward);
    if (!cell) return;
    cell->rewardButton->interactable = claimable;
    cell->shine->SetActive(claimable);
    cell->claimedMark->SetActive(reward.claimed);
    cell->rewardIcon->sprite = reward.icon;
    // Claimed is tested first: such a cell is darkened but opaque, an open one has its full
    // colours, and a locked one is also half transparent.
    cell->rewardIcon->color = reward.claimed ? kClaimedTint : claimable ? kWhite : kLockedTint;
    cell->dayText->text = reward.claimed ? Localized("0079") : fmt::format("{}{}", Localized("0078"), reward.day);
    cell->countText->text = std::to_string(reward.count);
}

// The claim is entered in memory before anything is paid, so a second call for the same day stops
// at the first line.
void DailyRewardManager::ClaimReward(RewardData& reward) {
    if (reward.claimed) return Log::Info("Reward already claimed.");
    reward.claimed = true;
    rewardData_.claimedDays.push_back(reward.day);
    rewardData_.lastClaimDate = DateTime::UtcNow();
    // The reward is written before the claim, so that a kill in between cannot take the day without its reward.
    Grant(reward);
    gamePlayController->saveController->SaveResources();
    SaveClaims();
    // `claimed` is set by now, so this shows the mark and switches the button off.
    DrawCell(reward, false);
    gamePlayController->soundManager->MissionComplete();
    Log::Info("Reward for Day {0} claimed.", reward.day);
}

// A failed write loses nothing while the manager lives: the claims stay in rewardData_, and
// unsaved_ makes the next check write them instead of reading the file.
void DailyRewardManager::SaveClaims() {
    const Status saved = SaveRecord(SavePath(), rewardData_);
    unsaved_ = !saved;
    if (!saved) Log::Error("[DailyReward] {}", saved.Error());
}

// A resource type wins over an item when both are set. The store is addressed by the lower-case
// name, here and in GrantItem.
void DailyRewardManager::Grant(const RewardData& reward) const {
    if (reward.type != ResourceType::None) {
        gamePlayController->resourcesData->AddResourceAmount(ToLower(EnumName(reward.type)), reward.count);
    } else if (reward.itemReward) {
        GrantItem(*reward.itemReward, reward.count);
    } else {
        Log::Warning("[DailyReward] Reward has no valid item or resource type.");
    }
}

// Equipment becomes an item instance with its own ID in the inventory, while a resource is only an
// amount under its name. A kind without a case here gives nothing but a warning.
void DailyRewardManager::GrantItem(ItemData_Scriptable& definition, int count) const {
    switch (definition.craftItemType) {
        case CraftItemType::GunWeapon:
        case CraftItemType::MeleeWeapon:
        case CraftItemType::Helmet:
        case CraftItemType::BodyArmor: {
            const ItemPtr item = ItemInstance::CreateFromCraft(definition);
            gamePlayController->inventory_Container->AddItemToInventory(item);
            return Log::Info("[DailyReward] Granted item instance: {} | ID: {}", definition.itemName, item->uniqueID);
        }
        case CraftItemType::Resource:
            gamePlayController->resourcesData->AddResourceAmount(ToLower(definition.itemName), count);
            return Log::Info("[DailyReward] Added resource: {0} | Count: {1}", ToLower(definition.itemName), count);
        default: return Log::Warning("[DailyReward] Unsupported item type for reward.");
    }
}

}  // namespace tide
