/*
 * Plays six separate fights and checks what each leaves behind: loot, levels, revival, defences,
 * bombs, a boss and the skill cards. Each leg wipes the old save through Prepare, launches the
 * game and then drives the hero with the shared skills. Most legs create a Kills object right
 * after launching, which listens for enemy deaths and works out from the scene what caused them.
 * The legs hand nothing to one another through the save.
 */
#include <set>
#include <string>
#include <tuple>

#include "content/scenes/home/home_layout.h"
#include "engine/render/particles.h"
#include "engine/scene/find.h"
#include "engine/ui/slider.h"
#include "game/core/data/all_items_data.h"
#include "game/core/data/game_data.h"
#include "game/core/data/inventory_data.h"
#include "game/core/save/save_system.h"
#include "game/player/army/army_man_script.h"
#include "game/player/cards/round_skill.h"
#include "game/player/cards/round_skills_manager.h"
#include "game/player/character/player.h"
#include "game/player/character/player_combat.h"
#include "game/player/data/perks_data.h"
#include "game/player/data/tower_data.h"
#include "game/player/enemies/boss_trigger_script.h"
#include "game/player/enemies/enemy_script.h"
#include "game/player/progression/experience_controller.h"
#include "game/player/projectiles/bullet_script.h"
#include "game/player/towers/tower_data_container.h"
#include "game/player/waves/wave_controller.h"
#include "game/quests/chain/quest_events.h"
#include "tests/play/game.h"
#include "tests/play/scenario.h"
#include "tests/play/skills/fighting.h"
#include "tests/play/skills/gathering.h"
#include "tests/play/skills/progression.h"
#include "tests/play/skills/travel.h"
#include "tests/support/prepared_save.h"

namespace tide {
namespace {

/// Counts the kills of one launch by their cause: "Bomb", "Blade", or the name of the projectile.
class Kills : public Tracked {
public:
    // The event names the dead enemy only by its id as text, so the handler looks for the enemy
    // with that id in the scene. The cause is worked out at once, while the particle, the
    // projectile or the hero's target can still be seen. An enemy that the search does not find
    // adds no cause.
    Kills() {
        QuestEvents::OnEnemyKilled().Subscribe(this, [this](const std::string&, const std::string& instance) {
            for (const EnemyScript* bot : FindAll<EnemyScript>()) {
                if (std::to_string(bot->Id()) == instance) causes_.insert(CauseOfDeath(*bot));
            }
        });
    }

    bool Any() const { return !causes_.empty(); }
    bool By(const std::string& cause) const { return causes_.contains(cause); }

private:
    static std::string CauseOfDeath(const EnemyScript& bot) {
        // The order of the tests decides when several fit. A playing death particle counts as a
        // bomb even if a projectile is near, and a projectile within 1.5 units, with height left
        // out, goes before the blade. Its name is cut at the bracket, so "RaiderBullet(Clone)"
        // gives "RaiderBullet"; a name without a bracket is kept whole.
        if (bot.dieParticle && bot.dieParticle->IsPlaying()) return "Bomb";
        for (const BulletScript* shot : FindAll<BulletScript>()) {
            const std::string& name = shot->object().Name();
            const float gap = Length(Flat(shot->object().Position() - bot.object().Position()));
            if (gap < 1.5f) return name.substr(0, name.find('('));
        }
        // The blade is credited only for the enemy that the hero is fighting now and that is
        // within his reach. Any other death is "Other", so it still counts for Any.
        const PlayerCombat& combat = *Game().player->playerCombat;
        return combat.currentEnemy == &bot && combat.IsWithinReach(bot.object()) ? "Blade" : "Other";
    }

    // A set holds each cause once, so it can tell whether something has killed, but not how often.
    std::set<std::string> causes_;
};

/// Each leg of the scenario begins from a save of its own.
void Prepare(Autoplayer& player, const PreparedSave& save) {
    // The deletion has to come before Write, or it would take the new save with it. Launching is
    // left to the caller, as one leg starts in another scene.
    player.Restart();
    SaveSystem::DeleteAllData();
    save.Write();
}

void AwaitWave(Autoplayer& player) {
    const WaveController& waves = *Game().waveController;
    // The limit is the full gap between waves plus 10, so the wait is long enough even when the
    // countdown has only just begun.
    player.WaitUntil(
        "a wave", [&] { return waves.waveStarted; }, waves.timeBetweenWaves + 10);
}

void HoldTheBeach(Autoplayer& player) {
    // The checks below rest on these values: a hammer with a durability of 2 has to break within
    // the wave, and experienceShort has to be small enough for one wave to bring level 2.
    Prepare(player, {.worn = {"StoneHammer"}, .experienceShort = 5, .durability = {{"StoneHammer", 2}}, .waves = true});
    player.Launch();

    // Created before the wave is awaited, so that the first death is already heard.
    const Kills kills;
    player.WalkTo(home::kLandingTargets[2]);
    player.Shot("countdown");
    AwaitWave(player);
    player.Wait(1.8f);
    player.Shot("landing");
    FightUntil(player, "the first kill", [&] { return kills.Any(); });
    player.Shot("first_kill");
    player.Expect(WinWave(player), "to survive the first wave");
    player.Expect(kills.By("Blade"), "a kill at close quarters");
    player.Expect(!Game().inventoryData->ContainsItemByID(Game().allItemsData->GetItemByName("StoneHammer")->_ID),
                  "a broken hammer");
    player.Expect(Game().gameData->money > 0 && Owned("Wood") > 0, "the wave's reward");

    CollectDrops(player);
    player.Expect(Game().experienceController->experienceData.currentLevel == 2, "a new level");
    SpendPerkPoints(player, "Warrior");
    player.Expect(Game().perksData->mainPerksPoint == 0, "the point to be spent");
}

void ShootThenDie(Autoplayer& player) {
    Prepare(player, {.resources = {{"Arrow", 80}}, .worn = {"Bow", "IronArmor"}, .waves = true});
    player.Launch();
    const Kills kills;
    // At most three waves are fought, and the loop ends after the first one in which an arrow has
    // killed. Each wave that is played has to be survived.
    const WaveController& waves = *Game().waveController;
    // He backs off to shoot again; raiders that the arrows only wound are finished with the club.
    for (int wave = 0; wave < 3 && !kills.By("PlayerArrow"); ++wave)
        player.Expect(WinWave(player, true), "to survive with a bow");
    player.Expect(kills.By("PlayerArrow"), "a kill with the bow");

    // The index is noted before he dies, so that the last check can tell whether death or revival
    // moved the waves on or set them back.
    const int next = waves.waveData.currentWaveIndex;
    player.WalkTo(home::kTrap.position, 0.3f);
    player.WaitUntil(
        "death on the spikes", [] { return !Game().player->alive; }, 100);
    player.Wait(2.5f);
    player.Shot("dead");
    ReviveAtHome(player);
    player.Expect(Game().player->currentHealth == Game().player->maxHealth, "full health at home");
    player.Expect(waves.waveData.currentWaveIndex == next, "the waves to go on where they were");
}

void BuildUpDefences(Autoplayer& player) {
    // The money and goods here have to cover the tower upgrade and both squad upgrades, since
    // nothing is gathered in this leg.
    Prepare(player, {.resources = {{"Wood", 20}, {"Stone", 20}},
                     .money = 300,
                     .waves = true,
                     .openAreas = {0, 2},
                     .built = {"FirstTower", "ArmyPost"}});
    player.Launch();
    const Kills kills;
    UpgradeTower(player);
    player.Expect(FindFirst<TowerDataContainer>()->towerData->towerLevel == 2, "a tower of level 2");
    UpgradeSquad(player, "ArmyCount");
    UpgradeSquad(player, "Damage");
    AwaitWave(player);
    player.Wait(1.9f);
    player.Shot("tower_at_work");
    // The hero is only made to wait here, and the cause is asked for by name, so a kill by
    // anything but the tower does not end the wait.
    player.WaitUntil("a kill by the tower", [&] { return kills.By("TowerBolt"); });

    // The squad is called after the tower has made its kill, so that these soldiers cannot finish
    // the raiders first.
    CallSquad(player);
    player.Wait(1);
    player.Shot("squad");
    player.Expect(FindAll<ArmyManScript>().size() == 3, "three soldiers");
    player.Expect(FightUntil(player, "the end of the wave", [] { return !Game().waveController->waveStarted; }),
                  "to survive with a squad");
}

void RaidTheCamp(Autoplayer& player) {
    Prepare(player, {.resources = {{"Bomb", 6}, {"ApplePie", 5}}, .worn = {"IronSword", "WoodArmor"}});
    player.Launch("Workshop");
    Defeat(player, *FindNamed("LootCrate"));
    const Player& hero = *Game().player;
    const Ref<EnemyScript> gunner = FindNamed("Gunner")->GetInChildren<EnemyScript>();
    const auto isShotAt = [] { return FindNamed("RaiderBullet(Clone)") != nullptr; };
    // He walks toward the gunner only until a bullet exists in the scene; the shot does not have
    // to hit him.
    player.KeepOn("a shot from the gunner", isShotAt, [&] { player.StepToward(gunner->object().Position()); });
    player.Shot("shot_at");

    const Kills kills;
    // Bombs may miss or only wound, so he throws until one kills. The stock is checked at the
    // start of each pass: if the six packed bombs are all he gets and none kills, the seventh pass
    // fails.
    while (!kills.By("Bomb")) {
        player.Expect(Owned("Bomb") > 0, "a kill with one of the bombs");
        FightUntil(player, "a raider in view", [&] { return hero.playerCombat->currentEnemy != nullptr; });
        ThrowBomb(player);
        // The thrown bomb has to be gone before the loop asks for its kill, or another would be
        // thrown while this one is still on its way.
        player.WaitUntil("the blast", [] { return !FindNamed("ThrownBomb(Clone)"); });
    }
    player.Wait(0.15f);
    player.Shot("bomb");

    // A name that is not found in the scene is passed over, so a target already brought down by
    // the earlier fighting does not stop the raid.
    for (const char* name : {"Sniper", "BallistaTurret", "MortarTurret", "RaiderBase", "Stronghold"}) {
        if (Object* target = FindNamed(name)) player.Expect(Defeat(player, *target), "to survive the camp");
    }
    player.Wait(0.3f);
    player.Shot("stronghold");
}

void BeatTheBoss(Autoplayer& player) {
    Prepare(player, {.resources = {{"Ammo", 300}, {"ApplePie", 5}},
                     .worn = {"Pistol", "IronSword", "IronArmor"},
                     .openAreas = {0, 1, 2, 3, 4}});
    player.Launch();
    const Kills kills;
    TravelToDungeon(player);
    PickSkillCard(player);
    player.Shot("card");
    player.Expect(FightThroughDungeon(player, false), "to outlive the spiders");
    player.Expect(kills.By("PlayerBullet"), "a kill with the pistol");

    // The boss is reached through its trigger's target, so this leg does not depend on the boss's
    // name.
    const Ref<Object> boss = FindFirst<BossTriggerScript>(Among::All)->targetTransform;
    const Object& bar = Game().bossFightPanel->object();
    player.KeepOn(
        "the boss's bar", [&] { return bar.IsActive(); }, [&] { player.StepToward(boss->Position()); });
    player.Wait(1.5f);
    player.Shot("boss");
    const EnemyScript& giant = *boss->GetInChildren<EnemyScript>();
    // Stops partway to take a picture of the fight: with a maxHealth of 100 he fights until Health
    // is below 50. Defeat then does the rest.
    FightUntil(player, "half the boss's health", [&] { return giant.Health < giant.maxHealth / 2; });
    player.Shot("boss_fight");
    player.Expect(Defeat(player, *boss), "to beat the boss");
    player.Wait(1.2f);
    player.Shot("boss_loot");
    player.Expect(!bar.IsActive(), "the boss's bar to close");
}

void TakeACardOnATrip(Autoplayer& player) {
    Prepare(player, {.openAreas = {0, 1, 2, 3, 4}});
    player.Launch();
    const Player& hero = *Game().player;
    const RoundSkillsManager& cards = *Game().roundSkillManager;
    const auto statistics = [&] {
        return std::tuple(hero.maxHealth, hero.currentAttack, hero.currentDefence, hero.speed);
    };
    const auto supplies = [] { return Owned("Apple") + Owned("Bomb") + Owned("Ammo"); };
    // Both baselines are taken at home before the trip, since a card may change them as soon as it
    // is picked.
    const auto usual = statistics();
    const int packed = supplies();

    TravelToIsland(player);
    PickSkillCard(player);
    // Doubled experience shows in neither the statistics nor the supplies, so that card is
    // recognised by its type. Any other card has to change a statistic or add to the apples, bombs
    // and ammo: with 0 packed, a single apple is enough.
    const bool isDoubling = dynamic_cast<const RS_DoubleExperience*>(cards.lastSkill) != nullptr;
    player.Expect(isDoubling || statistics() != usual || supplies() > packed, "the card's effect");
    player.Expect(!player.IsShown("Cards_Button"), "one card a trip");
    GoHome(player);
    // The statistics have to match the first reading exactly. Supplies are left out, as goods
    // gained on the trip may stay with him.
    player.Expect(statistics() == usual && !cards.lastSkill, "the card to end at home");
}

}  // namespace

SCENARIO(combat) {
    // Set before the first leg, so that popups which interrupt a fight can be dismissed from the
    // start.
    player.onInterrupted = [&] { DismissFightPopups(player); };
    HoldTheBeach(player);
    ShootThenDie(player);
    TakeACardOnATrip(player);
    BuildUpDefences(player);
    RaidTheCamp(player);
    BeatTheBoss(player);
}

}  // namespace tide
