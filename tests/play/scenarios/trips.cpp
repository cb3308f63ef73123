/*
 * Plays the trips through the portals: raids on the enemy islands, the dungeon with its boss, a
 * death on the way, and the daily rewards. Most helpers note what he owns, act, and compare it
 * afterwards, since the point is when goods become his. They rely on where the one before left
 * him: a raid starts on an island and ends at home. The first scenario is one long game, the
 * second two short ones with weak gear.
 */
#include <chrono>

#include <fmt/format.h>

#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/slider.h"
#include "game/core/data/game_data.h"
#include "game/player/character/player.h"
#include "game/player/enemies/enemy_script.h"
#include "game/player/runs/collected_at_scene.h"
#include "tests/play/game.h"
#include "tests/play/scenario.h"
#include "tests/play/skills/fighting.h"
#include "tests/play/skills/gathering.h"
#include "tests/play/skills/travel.h"
#include "tests/support/prepared_save.h"

namespace tide {
namespace {

// The network goes off before he steps in and comes back on at the end, because the trips that
// follow can't be made without it.
void BeRefusedOffline(Autoplayer& player) {
    player.Device().GetNetwork().SetOnline(false);
    StepIntoPortal(player, Portal::ToWorld);
    player.Wait(1);
    player.Shot("offline");
    player.Expect(!player.IsShown("GoToWorld"), "no trip while offline");
    player.Tap("NoNetworkDialog/Close");
    player.Wait(0.5f);
    player.Shot("portals");
    player.Device().GetNetwork().SetOnline(true);
}

/// Starts on the island of that world level, and ends at home.
void Raid(Autoplayer& player, int level) {
    // Scene names count from 1 and world levels from 0, so level 0 is EnemyIsland_1.
    player.Expect(Scenes::Active().name == fmt::format("EnemyIsland_{}", level + 1), "the islands in turn");
    player.Wait(1);
    player.Shot("landing");
    const int iron = Owned("Iron");
    player.Expect(ClearIsland(player), "to outlive the raid");
    // The haul is kept apart until he is home, and has to be read before the trip back. With 20
    // iron and a haul of 6 he must still own 20 on the island and exactly 26 at home; 32 would
    // mean it was paid out twice.
    const int haul = Game().collectedAtScene->iron;
    player.Expect(haul > 0 && Owned("Iron") == iron, "a haul that is not his yet");
    BringHaulHome(player);
    player.Expect(Owned("Iron") == iron + haul, "the haul at home, once");
    // The level stops at 2: raids on levels 0, 1 and 2 leave it at 1, 2 and 2.
    player.Expect(Game().gameData->currentWorldLevel == std::min(level + 1, 2), "the next world level");
}

// Has to follow a raid closely. It leaves the dialog open, and PayToAttackAtOnce goes on from
// there.
void MeetTheCooldown(Autoplayer& player) {
    StepIntoPortal(player, Portal::ToWorld);
    player.Wait(1);
    player.Shot("cooldown");
    player.Expect(player.IsShown("IslandDialog/Waiting") && !player.IsShown("GoToWorld"), "a cooldown");
}

// Ends on the island, ready for Raid, without a call to TravelToIsland.
void PayToAttackAtOnce(Autoplayer& player) {
    MeetTheCooldown(player);
    const int wood = Owned("Wood");
    player.Tap("AttackNow");
    player.Wait(0.5f);
    player.Shot("attack_panel");
    player.Tap("AttackPanel/Attack");
    AwaitArrival(player);
    player.Expect(Owned("Wood") < wood, "to have paid for the attack");
}

void BeatTheDungeon(Autoplayer& player) {
    TravelToDungeon(player);
    const int gold = Owned("Gold");
    // This call stops short of the boss, so that his entrance can be watched before the second
    // call fights him.
    player.Expect(FightThroughDungeon(player, false), "to outlive the spiders");
    const Vec3 lair = FindNamed("Boss")->Position();
    player.KeepOn(
        "the boss's entrance", [] { return Game().bossFightPanel->object().IsActive(); },
        [&] { player.StepToward(lair); });
    player.Wait(1.5f);
    player.Shot("boss");
    player.Expect(FightThroughDungeon(player), "to beat the boss");
    // Checked before going home: unlike an island's haul, this gold is his on the spot.
    player.Expect(Owned("Gold") > gold, "the boss's gold, at once");
    GoHome(player);
}

/// Opens one crate, then stands on the spikes behind the first wall.
void DieOnAnIsland(Autoplayer& player) {
    TravelToIsland(player);
    // The three kinds are added up, so the check at home holds whichever of them the crate drops.
    const int goods = Owned("Iron") + Owned("Wood") + Owned("Gold");
    Defeat(player, *FindNamed("LootCrate"));
    player.Wait(1.5f);
    CollectDrops(player, 6);
    Defeat(player, *FindNamed("Wall"));
    const Vec3 spikes = FindNamed("SpikeTrap")->Position();
    player.KeepOn(
        "his death", [] { return !Game().player->alive; },
        [&] { player.DistanceTo(spikes) > 0.4f ? player.StepToward(spikes) : player.LiftFinger(); }, 240);
    GoHome(player);
    player.Expect(Game().player->alive && Game().player->control(), "to be up again");
    player.Expect(Owned("Iron") + Owned("Wood") + Owned("Gold") == goods, "the haul of a lost raid to be lost");
}

void ClaimRewardsOnTwoDays(Autoplayer& player) {
    const int wood = Owned("Wood"), iron = Owned("Iron");
    ClaimDailyReward(player, 1);
    player.Tap("DailyRewards_Button");
    player.Wait(1);
    player.Expect(!player.CanTap("Day1") && !player.CanTap("Day2"), "one reward a day");

    player.Quit();
    // 25 hours is more than a full day, so the date has changed whatever the hour was. The game is
    // not running while the clock jumps.
    player.Device().GetClock().SkipDate(std::chrono::hours(25));
    player.Launch();
    ClaimDailyReward(player, 2);
    player.Expect(Owned("Wood") > wood && Owned("Iron") > iron, "both days' rewards");
}

// Works on its own copy and replaces any open areas that the caller had set.
PreparedSave AtThePortals(PreparedSave save) {
    save.openAreas = {0, 1, 2, 3, 4};
    return save;
}

}  // namespace

SCENARIO(trips) {
    AtThePortals({.resources = {{"Apple", 60}, {"Wood", 40}, {"Iron", 15}},
                  .worn = {"Cutlass", "IronArmor"},
                  .carried = {"Cutlass", "Cutlass", "IronArmor", "IronArmor"},
                  .level = 7,
                  .waves = true})
        .Write();
    player.onInterrupted = [&player] { DismissFightPopups(player); };
    player.Launch();
    ClaimRewardsOnTwoDays(player);
    BeRefusedOffline(player);

    TravelToIsland(player);
    // The raids must go up from level 0 one by one, because each checks the island's number and
    // the level that it unlocks.
    Raid(player, 0);
    MeetTheCooldown(player);
    TravelToIsland(player);
    Raid(player, 1);
    PayToAttackAtOnce(player);
    Raid(player, 2);

    BeatTheDungeon(player);
    DieOnAnIsland(player);
}

// The first visits are made with the gear of their time, and little to eat.
SCENARIO(first_trips) {
    AtThePortals({.resources = {{"Apple", 4}}, .level = 3}).Write();
    player.onInterrupted = [&player] { DismissFightPopups(player); };
    player.Launch();
    TravelToDungeon(player);
    player.Expect(FightThroughDungeon(player, false), "a club to do for the spiders");
    GoHome(player);

    // The second trip doesn't build on the first: its save is written before the launch that reads
    // it.
    player.Restart();
    AtThePortals({.resources = {{"Apple", 8}}, .worn = {"StoneHammer", "WoodArmor"}, .level = 4}).Write();
    player.Launch();
    TravelToIsland(player);
    Raid(player, 0);
}

}  // namespace tide
