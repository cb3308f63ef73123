/*
 * Builds the daily rewards calendar from daily_rewards.json. The rewards are loaded first, and
 * their number decides how many cells there are: a grid for the ordinary days and one wide cell
 * for the last. DailyRewardManager, on the window's root, receives the rewards, the cells and the
 * time service, and fills in the day and count texts that are left blank here. Its list of cells
 * runs in day order, so day N is found at index N - 1.
 */
#include "content/windows/daily_rewards_window.h"

#include <utility>
#include <vector>

#include <fmt/core.h>

#include "content/windows/core/network_hosts.h"
#include "content/windows/hud.h"
#include "content/windows/kit/kit.h"
#include "engine/core/log.h"
#include "engine/storage/record.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/all_items_data.h"
#include "game/core/data/game_data.h"
#include "game/core/data/resource_manager.h"
#include "game/quests/daily/daily_reward_manager.h"
#include "game/quests/daily/reward_container.h"

namespace tide {
namespace {

constexpr int kColumns = 3;
constexpr Vec2 kCellSize{138, 160};
constexpr float kGap = 10;

std::vector<RewardData> LoadRewards(AllItemsData& items) {
    std::vector<RewardData> rewards;
    const auto findItem = [&items](std::string_view name) { return items.GetItemByName(name); };
    // The file refers to items by name, and findItem turns those names into item data during the
    // load. An error is logged and whatever was read is kept, so the result may be empty.
    const Status status = LoadData("daily_rewards.json", rewards, DataLinks().Add<ItemData_Scriptable>(findItem));
    if (!status) Log::Error("{}", status.Error());
    for (RewardData& reward : rewards) {
        // The icon is derived and not taken from the file: a reward with an item shows that item's
        // picture, any other the picture of its resource type.
        reward.icon =
            reward.itemReward ? reward.itemReward->itemSprite : ResourceManager::GetResourceSprite(reward.type);
    }
    return rewards;
}

// Builds one day from back to front: face, glow, shine, header, reward, check mark. The same code
// serves both sizes, as the picture and the sunburst scale with the height: a cell 160 high gets a
// picture of 88.
RewardContainer& AddDayCell(Object& parent, int day, Vec2 size, Tone tone) {
    Object& card = AddPanel(parent, fmt::format("Day{}", day), Sized(size.x, size.y));
    RewardContainer& cell = card.Add<RewardContainer>();
    cell.rewardButton = CelebrateTaps(MakeButton(card));
    // The rules tint the icon; greying the card as well would leave most of the calendar drab.
    cell.rewardButton->disabledTint = kWhite;

    // Moved 14 units down from the centre to leave room for the header strip at the top.
    const Vec2 middle{0, -14};
    const Placement picture = Centered(Pin::kCenter, middle, Vec2(size.y * 0.55f));
    AddPanel(card, "Face", Filling({6, 6, 6, 10}), Surface::Plain).Get<Image>()->color =
        Lerp(ToneColor(tone), kWhite, 0.6f);
    AddImage(card, "Glow", Filling({0, 30, 0, 0}), GlowSprite());
    // A parent for the sunburst and the gold frame, so that the manager can switch both with one
    // object.
    Object& shine = AddElement(card, "Shine");
    AddSunburst(shine, Centered(Pin::kCenter, middle, Vec2(size.y)));
    AddPanel(shine, "Frame", Filling(-3), Surface::Frame).Get<Image>()->color = palette::kGold;
    cell.shine = shine;

    Object& header = AddPanel(card, "Header", TopStrip(34, 6), Surface::Plain);
    header.Get<Image>()->color = ToneColor(tone);
    cell.dayText = AddText(header, "Day", Filling({6, 2}), kLabelText.Size(20).OneLine());
    cell.rewardIcon = AddIcon(card, "", picture);
    cell.claimedMark = AddIcon(card, "check", Centered(Pin::kCenter, middle, {64, 64})).object();
    cell.claimedMark->SetActive(false);
    cell.claimedMark->Add<PopIn>(2.2f);
    cell.countText =
        AddText(card, "Count", Pinned(Pin::kBottomRight, {-12, 10}, {90, 32}), kTitleText.Size(27).Right());
    return cell;
}

}  // namespace

void AddDailyRewards(GamePlayController& game) {
    std::vector<RewardData> rewards = LoadRewards(*game.allItemsData);
    // Leaving here skips the window and its HUD button alike. It also guarantees at least one day
    // for the prize cell below.
    if (rewards.empty()) return Log::Error("daily_rewards.json holds no day: the island has no calendar");
    const Window window = AddWindow(game.object(), "DailyRewardsWindow",
                                    {.titleKey = "daily.title", .size = {490, 660}, .tone = Tone::Purple});
    DailyRewardManager& manager = window.root.Add<DailyRewardManager>();
    manager.gamePlayController = game;
    manager.timeService = NetworkHosts::Load().timeService;
    manager.rewardsList = std::move(rewards);

    Object& column = AddColumn(window.body, "Calendar", Filling(), kGap);
    Object& note = AddElement(column, "Note", Sized(0, 50));
    AddLabel(note, "daily.hint", Filling(), kBodyText);
    // Fills the same strip as the hint, so it covers the hint while shown and the column keeps its
    // height.
    manager.failureNote = AddPanel(note, "Failure", Filling(), Surface::Well);
    AddLabel(*manager.failureNote, "daily.failed", Filling({10, 2}), kBodyText.Size(18).Tint(palette::kEnemy));

    // The last day is the grand prize, and has a row to itself.
    const int days = static_cast<int>(manager.rewardsList.size());
    Object& grid = FitContent(AddGrid(column, "Days", Sized(0, 0), kColumns, kCellSize, kGap));
    // Stops before the last day. With seven days the grid gets cells 1 to 6 in two rows of three;
    // with one day it stays empty.
    for (int day = 1; day < days; ++day)
        manager.rewardsObject.emplace_back(AddDayCell(grid, day, kCellSize, Tone::Blue));
    // As wide as a full grid row: 3 * (138 + 10) - 10 = 434, the last gap being taken off.
    const Vec2 wide{kColumns * (kCellSize.x + kGap) - kGap, 172};
    RewardContainer& prize = AddDayCell(column, days, wide, Tone::Gold);
    for (const float side : {-1.0f, 1.0f}) {
        AddIcon(prize.object(), "PerkStar", Centered(Pin::kCenter, {side * 96, -26}, {44, 44}));
        AddIcon(prize.object(), "PerkStar", Centered(Pin::kCenter, {side * 146, -4}, {28, 28}));
    }
    manager.rewardsObject.emplace_back(prize);
    // The calendar shows its prizes as it opens; knowing them now lets their pictures be painted while the game loads.
    for (const RewardData& reward : manager.rewardsList) {
        // The day comes from the file, so a number outside the calendar is skipped instead of
        // indexing past the cells. With seven days, day 7 lands on index 6, the prize.
        if (reward.day >= 1 && reward.day <= days)
            manager.rewardsObject[reward.day - 1]->rewardIcon->sprite = reward.icon;
    }

    Button& button = AddHudButton(game, HudButton::DailyRewards);
    button.onClick.Subscribe(&window.root, [&root = window.root] { root.SetActive(true); });
    // Kept back until the tutorial is over, whose tasks count what is gathered.
    ShowOnHudWhile(game, button.object(),
                   [&game] { return game.gameData->waveUnlocked && game.currentScene == CurrentScene::Base; });
}

}  // namespace tide
