/*
 * Sets up the squad and the attacking waves: it loads their numbers, builds the prefabs that use
 * them and hands both to the game controller. Data that fails to load is logged, and the set-up
 * goes on with what it has. An army post notes in a static record that it has started, and the
 * squad's HUD button reads that record to decide whether it shows.
 */
#include "content/prefabs/combat/defences.h"

#include <algorithm>

#include "content/art/combat/fixture_models.h"
#include "content/art/effects.h"
#include "content/art/figures/figures.h"
#include "content/art/ships/ship_models.h"
#include "content/prefabs/combat/combat_parts.h"
#include "content/prefabs/combat/enemies.h"
#include "content/prefabs/combat/projectiles.h"
#include "content/windows/combat/army_window.h"
#include "content/windows/combat/tower_window.h"
#include "content/windows/combat/wave_windows.h"
#include "content/windows/hud.h"
#include "content/windows/kit/kit.h"
#include "engine/animation/aim_constraint.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_source.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/storage/record.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/game_data.h"
#include "game/core/data/tags.h"
#include "game/core/sound/sound_manager.h"
#include "game/economy/stores/store_script.h"
#include "game/player/army/army_man_script.h"
#include "game/player/character/player.h"
#include "game/player/data/tower_data.h"
#include "game/player/waves/wave_controller.h"
#include "game/quests/rewards/reward_ui_controller.h"

namespace tide {
namespace {

/// Remembers for the run, and so on trips too, that the player has an army post.
class Recruiter : public Component {
public:
    struct Record {
        bool isOpen = false;
    };

private:
    // The flag is not cleared when the post goes, so one start is enough for the rest of the run.
    void OnStart() override { Static<Record>().isOpen = true; }
};

struct WavePlan {
    std::vector<Foe> foes{Foe::Brawler};
    float strength = 1;
    Wave wave;

    // The keys of the plan and of its wave stand side by side in one record, with no nested object
    // for the wave.
    void Describe(Fields& fields) {
        fields("foes", foes);
        fields("strength", strength, {.min = 0.1});
        fields("enemyCount", wave.enemyCount, {.min = 1});
        fields("spawnDelay", wave.spawnDelay, {.min = 0});
        fields("rewards", wave.rewards);
        fields("randomRolls", wave.randomRolls, {.min = 0});
    }
};

struct WaveSchedule {
    float timeBetweenWaves = 10;
    std::vector<WavePlan> waves;

    void Describe(Fields& fields) {
        fields("timeBetweenWaves", timeBetweenWaves, {.min = 1});
        fields("waves", waves);
    }
};

Prefab AnyRaiderOf(const WavePlan& plan) {
    // Copies the foes and the strength, since the plan belongs to a schedule that is gone when
    // AddWaves returns, while the prefab lives on. The pick is made in each build, so a plan with
    // a brawler and a gunner can send both in one wave.
    const auto build = [foes = plan.foes, strength = plan.strength](Object& root) {
        EnemyPrefab(Random().Pick(foes), {.strength = strength, .hunts = true}).build(root);
    };
    return {"Raider", build};
}

void AddWaves(GamePlayController& game) {
    WaveSchedule schedule;
    if (const Status status = LoadData("waves.json", schedule, ItemLinks()); !status) Log::Error("{}", status.Error());

    WaveController& waves = game.object().AddChild("Waves").Add<WaveController>();
    waves.gamePlayController = game;
    waves.timeBetweenWaves = schedule.timeBetweenWaves;
    std::vector<Foe> foes;
    for (const WavePlan& plan : schedule.waves) {
        if (plan.foes.empty()) Log::Error("waves.json: a wave has no foes");
        // A wave without foes is left out, not kept as an empty one, so those after it move up: if
        // the second of three is empty, the third comes second.
        if (!plan.foes.empty()) waves.waves.emplace_back(plan.wave).enemyPrefab = AnyRaiderOf(plan);
        for (const Foe foe : plan.foes) {
            // Each kind is listed once, in the order the waves bring it, so that no figure is
            // prepared twice.
            if (std::ranges::find(foes, foe) == foes.end()) foes.push_back(foe);
        }
    }
    PrepareFigures(foes);
    waves.enemyShip = WaveShipPrefab();
    AddWaveDisplay(game, waves);
    waves.rewardUI = AddRewardWindow(game.object());
    game.seaBattleWin = waves.rewardUI;
    game.waveController = waves;
}

void AddSquad(GamePlayController& game) {
    // Points at a static, so the data outlasts this controller, and the next one loads into the
    // same object.
    game.armyData = &Static<ArmyData>();
    if (const Status status = LoadData("army.json", *game.armyData); !status) Log::Error("{}", status.Error());
    game.armyPrefab = SoldierPrefab();
    AddArmyWindow(game);

    Button& call = AddHudButton(game, HudButton::Squad);
    call.onClick.Subscribe(&game, [&game] {
        // The old squad has to go first: after CallArmy this would take the new soldiers too. A
        // second press thus replaces the squad instead of doubling it.
        game.DestroyAllSoldiers();
        game.CallArmy();
        game.PoofEffect(game.player->object().Position());
        game.soundManager->SpawnSound();
    });
    ShowOnHudWhile(game, call.object(), [&game] {
        // The player is tested before it is used, because the controller may have none at the
        // time. The button also needs a post to have started and the waves to be unlocked.
        const bool isOnFoot = game.player && game.player->alive && game.currentScene != CurrentScene::SeaBattle;
        return isOnFoot && Static<Recruiter::Record>().isOpen && game.gameData->waveUnlocked;
    });
}

// Hands over all the weapon models at once, with the points that shots leave from. The pistol and
// the rifle give their first point and so must have at least one; the shotgun gives its whole
// list.
void ArmSoldier(ArmyManScript& soldier, const SoldierFigure& figure) {
    soldier.bullet = SoldierBulletPrefab();
    soldier.pistolAim = figure.aim;
    soldier.axe = figure.axe.model;
    soldier.pickAxe = figure.pickAxe.model;
    soldier.pistol = figure.pistol.model;
    soldier.SMG = figure.SMG.model;
    soldier.shotGun = figure.shotGun.model;
    soldier.rifle = figure.rifle.model;
    soldier.pistolFirePoint = figure.pistol.shootPoints.front();
    soldier.rifleFirePoint = figure.rifle.shootPoints.front();
    soldier.shotGunFirePoint = figure.shotGun.shootPoints;
    // Not the pistol's own, which is put away with it when the SMG comes out.
    soldier.muzzleEffect = effects::Attach(effects::MuzzleFlash(), *soldier.pistolFirePoint);
    soldier.rifle_muzzleEffect = figure.rifle.muzzleEffect;
    soldier.shotgun_muzzleEffect = figure.shotGun.muzzleEffect;
}

// Moves the Hull child only, so the root stays at the mooring. The hull comes from 14 units behind
// in 2.5 seconds and ends at zero offset, where the rocking both starts and ends, so neither the
// change of state nor the loop makes it jump.
StateMachine AnchoringMachine() {
    StateMachine machine;
    machine.Add("SailIn", Clip(2.5f).Position("Hull", {{0, {0, 0, -14}}, {2.5f, {}, Ease::Out}}));
    machine.Add("AtAnchor", Clip(4)
                                .Position("Hull", {{0, {}}, {2, {0, 0.14f, 0}}, {4, {}}})
                                .Rotation("Hull", {{0, {}}, {1, {0, 0, 2.5f}}, {3, {0, 0, -2.5f}}, {4, {}}})
                                .Loop());
    machine.From("SailIn", "AtAnchor").After();
    return machine;
}

}  // namespace

Prefab SoldierPrefab() {
    const auto build = [](Object& root) {
        const SoldierFigure figure = BuildSoldier(root);
        figure.animator->posesOnDemand = true;
        // The agent moves the root, and the body goes along as its child with the collider, the
        // script and the gauge.
        Object& body = root.AddChild("Body");
        AddFighterBody(body, tags::kArmy, layers::kArmy, 0.45f, figure.height);

        ArmyManScript& soldier = body.Add<ArmyManScript>();
        soldier.parent = root;
        soldier.animator = figure.animator;
        soldier.navMeshAgent = AddWalker(root, 5, 0.5f);
        soldier.navMeshAgent->stoppingDistance = 0.4f;
        soldier.rotationSpeed = 24;
        soldier.mesh = {figure.body};
        soldier.destroy = effects::Poof();
        ArmSoldier(soldier, figure);

        const HealthGauge gauge = AddHealthGauge(body, figure.height + 0.55f, Tone::Blue, 48);
        soldier.canvas = gauge.canvas;
        soldier.healthBar = gauge.fill;
        soldier.healthText = gauge.number;
    };
    return {"Soldier", build};
}

Prefab ArmyPostPrefab() {
    const auto build = [](Object& root) {
        AddModel(root, "Model", ArmyPostMesh());
        root.Add<NavObstacle>(Vec3(4.2f, 2, 2.4f), kUp);
        root.Add<Recruiter>();
        // The trigger starts 0.6 clear of the obstacle: that ends at z -1.2, and a radius of 0.7
        // around -2.5 reaches -1.8.
        AddStandingSpot(root, {0, 0, -2.5f}, tags::kStore, "squad").Add<StoreScript>().storeType =
            StoreScript::StoreType::Army;
    };
    return {"ArmyPost", build};
}

Prefab WaveShipPrefab() {
    const auto build = [](Object& root) {
        // The name must match the one that AnchoringMachine moves.
        AddModel(root, "Hull", ModelShip(ShipLook::Cutter).mesh);
        root.Add<Animator>(AnchoringMachine());
    };
    return {"WaveShip", build};
}

Status CheckCombatData() {
    WaveSchedule waves;
    ArmyData squad;
    std::vector<TowerData> towers;
    // Each later load runs only if those before it passed, so a fault in the waves leaves the army
    // and tower files unread.
    Status status = CheckEnemyData();
    if (status) status = LoadData("waves.json", waves, ItemLinks());
    if (status) status = LoadData("army.json", squad);
    if (status) status = LoadData("towers.json", towers);
    return status;
}

void AddDefences(GamePlayController& game) {
    SetUpCombatLayers();
    AddWaves(game);
    AddSquad(game);
    AddTowerWindow(game);
}

}  // namespace tide
