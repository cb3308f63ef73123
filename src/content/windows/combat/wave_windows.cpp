/*
 * Builds what a player sees of the raids: a countdown bar, a count of enemies, a banner and the
 * reward window. The first three go into docks of the heads-up display and are stored in the
 * WaveController, which drives them from then on. The reward window stands apart, with a
 * controller of its own that is returned to the caller.
 */
#include "content/windows/combat/wave_windows.h"

#include <fmt/format.h>

#include "content/windows/hud.h"
#include "content/windows/kit/kit.h"
#include "game/player/waves/wave_controller.h"
#include "game/quests/rewards/reward_ui_controller.h"

namespace tide {
namespace {

constexpr float kLastSeconds = 10;

void AddCountdown(Object& dock, WaveController& waves) {
    Slider& bar = AddBar(dock, "WaveCountdown", Sized(220, 30), Tone::Red);
    Object& object = bar.object();
    AddLabel(object, "wave.next", Filling({26, 0, 78, 0}), kSmallText.Left().OneLine());
    Text& clock = AddText(object, "Clock", Pinned(Pin::kRight, {-26, 0}, {52, 30}), kSmallText.Size(19).Right());
    PopIn& tick = AddIcon(object, "skull", Centered(Pin::kLeft, {}, {42, 42})).object().Add<PopIn>(1.5f);
    // The slider's value is the time left in seconds, not a fraction, and each change of it
    // rewrites the clock. Rounding up keeps 0:00 for the very end: 75.2 becomes 76 and shows 1:16,
    // and 0.3 still shows 0:01. From ten seconds down, each change also plays the skull's pop.
    bar.onValueChanged.Subscribe(&bar, [&clock, &tick](float seconds) {
        clock.text = fmt::format("{}:{:02}", CeilToInt(seconds) / 60, CeilToInt(seconds) % 60);
        if (seconds <= kLastSeconds) tick.Play();
    });

    Object& wins = AddIcon(object, "shield", Centered(Pin::kRight, {}, {42, 42})).object();
    waves.waveNumberText = AddText(wins, "WavesWon", Filling(), kSmallText.Size(19), "0");
    waves.waveCountdownSlider = bar;
}

void AddEnemiesLeft(Object& dock, WaveController& waves) {
    Object& pill = MakeRow(AddPanel(dock, "EnemiesLeft", Sized(264, 42), Surface::Shade), 6, {10, 0});
    pill.Add<PopIn>();
    AddIcon(pill, "skull", Sized(34, 34));
    waves.enemiesLeftText = AddText(pill, "Count", Sized(0, 34), kLabelText.Size(21).OneLine());
    waves.enemiesLeftPanel = pill;
}

void AddBanner(Object& screen, WaveController& waves) {
    Object& banner = AddElement(screen, "WaveBanner", Centered({0.5f, 0.68f}, {}, {360, 150}));
    banner.Add<PopIn>(0.2f);
    AddIcon(banner, "skull", Pinned(Pin::kTop, {}, {92, 92})).object().Add<IdleMotion>(IdleMotion::Kind::Pulse);
    AddRibbon(banner, "wave.banner", BottomStrip(72), Tone::Red);
    // Built in full but switched off, so no banner shows until a wave starts.
    banner.SetActive(false);
    waves.waveStartedPanel = banner;
}

}  // namespace

// The countdown and the enemy count share the status dock, in that order, while the banner goes to
// the free one, where it sets its own place.
void AddWaveDisplay(GamePlayController& game, WaveController& waves) {
    AddCountdown(GetHudDock(game, HudDock::Status), waves);
    AddEnemiesLeft(GetHudDock(game, HudDock::Status), waves);
    AddBanner(GetHudDock(game, HudDock::Free), waves);
}

RewardUIController& AddRewardWindow(Object& parent) {
    RewardUIController& rewards = parent.AddChild("RewardPanel").Add<RewardUIController>();
    const Window window = AddWindow(rewards.object(), "Rewards",
                                    {.titleKey = "reward.title",
                                     .size = {480, 420},
                                     .tone = Tone::Gold,
                                     .order = CanvasOrder::kReward,
                                     .closing = Closing::None});
    rewards.root = window.root;

    // The 84 left free at the bottom holds the claim button, 72 high, with 12 to spare.
    Object& stage = AddPanel(window.body, "Stage", Filling({0, 0, 0, 84}), Surface::Well);
    // The sunburst is 520 across, more than the whole window, and would spill over its edges
    // without this.
    stage.Get<Element>()->clipsChildren = true;
    AddSunburst(stage, Sized(520, 520));
    rewards.rewardContentParent = AddRow(stage, "Row", Filling({10, 40, 10, 0}), 8);
    Object& caption =
        AddLabel(*rewards.rewardContentParent, "reward.caption", TopStrip(36, {0, -20, 0, 0}), kHeadingText).object();
    caption.SetName("RewardText");
    // The caption sits in the same row as the reward slots. Without this the row would give it a
    // place among them and push them aside.
    caption.Get<Element>()->ignoresLayout = true;

    // Only a recipe: the usual reward slot plus a pop. It captures nothing, so it can be run long
    // after this function has returned.
    rewards.rewardIconPrefab = {"Reward", [](Object& slot) {
                                    RewardSlotPrefab().build(slot);
                                    slot.Add<PopIn>(0.1f);
                                }};
    rewards.claimButton = AddButton(window.body, "Claim", Pinned(Pin::kBottom, {}, {250, 72}), {.key = "reward.claim"});
    CelebrateTaps(*rewards.claimButton);
    return rewards;
}

}  // namespace tide
