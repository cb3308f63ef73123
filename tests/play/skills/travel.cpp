/*
 * Moves the hero between scenes and clears the ones he arrives in. Outward trips go through
 * OpenPortal, which leaves the portal's dialog open for the caller to tap a destination, and then
 * AwaitArrival. On land, Sweep is the shared fighting loop: it is given a function that lists the
 * targets and asks it again after each fight. The bool results are false when the fighting failed,
 * which leaves the return to GoHome.
 */
#include "tests/play/skills/travel.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "game/core/data/tags.h"
#include "game/core/scenes/loading_screen.h"
#include "game/core/scenes/scenes_controller.h"
#include "game/core/travel/dialog_window_controller.h"
#include "game/core/travel/internet_controller.h"
#include "game/player/character/player.h"
#include "game/player/enemies/enemy_type.h"
#include "game/player/runs/enemy_island_script.h"
#include "game/player/waves/wave_controller.h"
#include "tests/play/autoplayer.h"
#include "tests/play/game.h"
#include "tests/play/skills/fighting.h"
#include "tests/play/skills/gathering.h"

namespace tide {
namespace {

constexpr float kLootRange = 6;
// Seconds to wait after a fight before loot is collected.
constexpr float kLootLandsIn = 1.2f;

bool IsLoading() {
    return Game().scenesController->loadingScreen->object().IsActive();
}

const Object& DialogOf(Portal portal) {
    // Only the two outward portals have a dialog; the portal to the base must not be asked for
    // here, as it would get the dungeon's.
    return portal == Portal::ToWorld ? *Game().sceneChange : *Game().dungeonDialog;
}

Vec3 SpotOf(Autoplayer& player, Portal portal) {
    const std::vector<PortalScript*> portals = FindAll<PortalScript>();
    const auto found = std::ranges::find(portals, portal, &PortalScript::portalType);
    player.Expect(found != portals.end(), "such a portal in this scene");
    return (*found)->enterPoint->Position();
}

/// Beats the targets that `find` names, the southernmost first, and gathers the loot whenever there is a lull.
bool Sweep(Autoplayer& player, const std::function<std::vector<Object*>()>& find) {
    const auto southernmost = [](const Object* target) { return target->Position().z; };
    // The list is fetched anew each round, so targets that died along the way drop out and new
    // ones are noticed.
    for (std::vector<Object*> targets = find(); !targets.empty(); targets = find()) {
        if (!Defeat(player, *std::ranges::min(targets, {}, southernmost)) || !FendOff(player)) return false;
        // The last one's loot must wait: the island-cleared panel is about to cover the joystick.
        if (find().empty()) break;
        player.Wait(kLootLandsIn);
        if (!IsUnderAttack()) CollectDrops(player, kLootRange);
    }
    // The last target may have fallen just as he did, so his own state has the final word.
    return Game().player->alive;
}

}  // namespace

void StepIntoPortal(Autoplayer& player, Portal portal) {
    const Vec3 spot = SpotOf(player, portal);
    // He walks to a point 2.2 units in front of the portal first, and takes the last stretch in
    // small steps that can stop as soon as the portal responds.
    const Vec3 doorstep = spot - kForward * 2.2f;
    player.WalkTo(doorstep);
    const auto hasAnswered = [&] {
        // The way home has no dialog and goes straight to the loading screen.
        if (portal == Portal::ToBase) return IsLoading();
        return DialogOf(portal).IsActive() || Game().internetController->noNetworkDialog->IsActive();
    };
    player.KeepOn("the portal", hasAnswered, [&] { player.StepToward(spot); });
}

void OpenPortal(Autoplayer& player, Portal portal) {
    // Holds only for the portals with a dialog, whose controller tells an offer from a cooldown.
    const auto& states = *DialogOf(portal).Get<DialogWindowController>();
    const auto isOffered = [&] { return states.actionDialog->IsActive(); };
    const auto tryOnce = [&] {
        // A running wave has to be won before he goes to the portal; losing it ends the attempt
        // with a failure.
        if (Game().waveController->waveStarted) player.Expect(WinWave(player), "to outlive the wave");
        StepIntoPortal(player, portal);
        player.WaitUntil("the portal's answer", [&] { return isOffered() || states.waitingDialog->IsActive(); });
        // Only the waiting dialog came up, so some time passes before he steps in again.
        if (!isOffered()) player.Wait(10);
    };
    tryOnce();
    // The first try is made outside this loop, so the limit of 400 covers just the waiting for a
    // cooldown.
    player.KeepOn("the end of the cooldown", isOffered, tryOnce, 400);
}

void AwaitArrival(Autoplayer& player) {
    player.WaitUntil("the end of the trip", [] { return !IsLoading(); });
}

void TravelToIsland(Autoplayer& player) {
    OpenPortal(player, Portal::ToWorld);
    player.Tap("GoToWorld");
    AwaitArrival(player);
}

void TravelToDungeon(Autoplayer& player) {
    OpenPortal(player, Portal::ToDungeon);
    player.Tap("GoToDungeon");
    AwaitArrival(player);
}

bool ClearIsland(Autoplayer& player) {
    const auto* raid = FindFirst<EnemyIslandScript>();
    player.Expect(raid, "to be on an enemy island");
    // The targets come from the raid itself, so the sweep ends when the raid has none left, and
    // the panel should follow.
    if (!Sweep(player, [raid] { return raid->TargetsLeft(); })) return false;
    player.WaitUntil("the island-cleared panel", [] { return Game().islandCleared->IsActive(); });
    return true;
}

void BringHaulHome(Autoplayer& player) {
    // Starts from the island-cleared panel that ClearIsland waits for. The pauses let each stage
    // show before its picture is taken.
    player.Wait(1.3f);
    player.Shot("island_cleared");
    player.Tap("IslandClearedPanel/Continue");
    player.Wait(1);
    player.Shot("portal_confetti");
    player.Wait(1.6f);
    player.Shot("world_passed");
    player.Tap("WorldPassedPanel/Claim");
    AwaitArrival(player);
}

bool FightThroughDungeon(Autoplayer& player, bool toTheEnd) {
    const Object* trigger = FindWithTag(tags::kBossTrigger);
    // Without a boss trigger, or when going to the end, the limit is so far off that no enemy is
    // left out. Otherwise he fights only those up to the trigger.
    const float limit = toTheEnd || !trigger ? 1e9f : trigger->Position().z;
    const auto worthTheTrouble = [limit] {
        std::vector<Object*> targets = FindAllWithTag(tags::kEnemy);
        std::erase_if(targets, [limit](const Object* target) {
            // Destroyable objects carry the enemy tag too, but would only cost time.
            return target->Get<EnemyType>()->enemyType == EnemyKind::DestroyableObject || target->Position().z > limit;
        });
        return targets;
    };
    if (!Sweep(player, worthTheTrouble)) return false;
    // Sweep leaves the last target's loot lying, which is right for islands; here no panel comes
    // up, so it is collected now.
    player.Wait(kLootLandsIn);
    CollectDrops(player, kLootRange);
    return Game().player->alive;
}

void GoHome(Autoplayer& player) {
    // A living hero walks to the portal, while a dead one leaves by the button of whichever defeat
    // panel is showing.
    if (Game().player->alive) {
        StepIntoPortal(player, Portal::ToBase);
    } else {
        player.Wait(2.6f);
        player.Shot("defeated");
        player.Tap(Game().worldFailedPanel->IsActive() ? "WorldFailedPanel/Claim" : "GoToBase");
    }
    AwaitArrival(player);
    // Arrival alone does not tell where he is, so the scene's name is checked as well.
    player.Expect(Scenes::Active().name == "GameScene", "to be home");
}

void ClaimDailyReward(Autoplayer& player, int day) {
    player.Tap("DailyRewards_Button");
    // The day is part of the button's path, so day 3 taps "DailyRewardsWindow/Day3".
    player.Tap(fmt::format("DailyRewardsWindow/Day{}", day));
    player.Wait(0.5f);
    player.Shot("daily_reward");
    player.Tap("DailyRewardsWindow/Close");
}

}  // namespace tide
