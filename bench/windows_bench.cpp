/*
 * Opens the game's windows one after another while frames are timed, then reads each window's cost
 * back out of the list of times. Opening and reporting both rely on the same fixed slot of frames
 * per window, so the position of a time in the list tells which window it belongs to.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "bench/frame_timing.h"
#include "engine/scene/find.h"
#include "engine/ui/button.h"
#include "tests/support/test_game.h"

namespace tide {
namespace {

/// Long enough for a window to finish popping in.
constexpr int kFramesEach = 40;

// The name labels the counter. Both actions run inside the timed part of a frame.
struct Shown {
    std::string name;
    std::function<void()> open, close;
};

// Both closures hold their own copy of the reference, so they stay usable after the loop that
// built them has ended.
Shown Station(std::string name, Ref<Object> window) {
    return {std::move(name), [window] { window->SetActive(true); }, [window] { window->SetActive(false); }};
}

/// Taps a button of the heads-up display, and closes what it opened by its root.
Shown HudWindow(std::string button, std::string window) {
    // The lookups run when the closures are called and not while the list is built, so finding the
    // button is part of the timed first frame.
    return {button, [button] { FindNamed(button + "_Button", Among::All)->Get<Button>()->onClick.Raise(); },
            [window] { FindNamed(window, Among::All)->SetActive(false); }};
}

/// Every window of the finished island in turn, as the player opens them. Each first sight is timed, and given as
/// the worst of its first few frames.
void Windows(benchmark::State& state) {
    TestGame game(PreparedSave{.resources = {{"Wood", 120}, {"Stone", 80}, {"Apple", 6}, {"Ammo", 60}},
                               .worn = {"Rifle", "SteelArmor", "IronAxe"},
                               .carried = {"Blunderbuss", "IronSword", "IronPickaxe"},
                               .level = 6,
                               .money = 5000,
                               .ship = "gull",
                               .cannons = {"IronCannon"}}
                      .WithFinishedIsland(),
                  {.draws = true, .sounds = true});
    game.RunSeconds(2);
    GamePlayController& controller = *game.operator->();
    std::vector<Shown> windows = {
        {"Bag", [&] { controller.OpenInventory(); }, [&] { controller.CloseInventory(); }},
        HudWindow("Perks", "PerksPanel"),
        HudWindow("Settings", "SettingsWindow"),
        HudWindow("DailyRewards", "DailyRewardsWindow"),
    };
    for (const auto& [name, window] : {std::pair{"WorkBench", controller.craftingPanel},
                                       {"WeaponStore", controller.weaponStore},
                                       {"ArmorStore", controller.armorStore},
                                       {"ArmyUpgrade", controller.armyUpgrade},
                                       {"UpgradeStore", controller.upgradeStore},
                                       {"TradeStore", controller.store},
                                       {"Harbor", controller.harborPanel}}) {
        // A panel the controller does not have is left out, which shortens the round instead of
        // leaving an empty slot.
        if (window) windows.push_back(Station(name, window));
    }
    const std::vector<double> frames = MeasureFrames(state, game, [&, frame = 0]() mutable {
        // The index uses the count before it is raised and the test below the count after. Call 1
        // gives index 0 and opens the first window, and call 41 gives 40 / 40 = 1, closes the
        // first and opens the second.
        const int index = frame++ / kFramesEach % static_cast<int>(windows.size());
        if (frame % kFramesEach != 1) return;
        // Adding the size before taking one away lets index 0 wrap to the last window: with 11
        // windows, (0 + 11 - 1) % 11 = 10.
        if (frame > 1) windows[(index + windows.size() - 1) % windows.size()].close();
        windows[index].open();
    });
    // Only the first round is reported, since later turns are no longer first sights. A window
    // whose full slot did not fit into the run gets no counter.
    for (size_t index = 0; index < windows.size() && (index + 1) * kFramesEach <= frames.size(); ++index) {
        const auto first = frames.begin() + static_cast<std::ptrdiff_t>(index * kFramesEach);
        state.counters[windows[index].name + "_ms"] = *std::max_element(first, first + 3);
    }
}
BENCHMARK(Windows)->Name("frame/windows")->Apply(AsFrames);

}  // namespace
}  // namespace tide
