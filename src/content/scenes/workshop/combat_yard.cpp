/*
 * Lays out a ground for trying out fights, with each group placed relative to one centre. Shared
 * prefabs are placed much as they come, while BuildWatcher and BuildRagdollBoss assemble their
 * objects here, adding the scripts and wiring up the parts those scripts refer to. Both are handed
 * to Place as builders, which fill the root object they are given.
 */
#include "content/scenes/workshop/combat_yard.h"

#include "content/art/figures/figures.h"
#include "content/prefabs/combat/combat_parts.h"
#include "content/prefabs/combat/defences.h"
#include "content/prefabs/combat/enemies.h"
#include "content/prefabs/combat/fixtures.h"
#include "content/prefabs/pickups/drops.h"
#include "content/windows/kit/kit.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "game/core/data/tags.h"
#include "game/player/enemies/boss_script.h"
#include "game/player/enemies/enemy_ai_controller.h"
#include "game/player/enemies/patrols.h"
#include "game/player/fixtures/enemies_at_island.h"
#include "game/player/fixtures/trap_script.h"

namespace tide {
namespace {

void BuildWatcher(Object& root) {
    EnemyAIController& watcher = root.Add<EnemyAIController>();
    watcher.animator = BuildRaider(root, RaiderKind::Sniper).animator;
    watcher.navMeshAgent = AddWalker(root, 0, 0.5f);
    watcher.navMeshAgent->stoppingDistance = 1.5f;
    watcher.speedWalk = 1.5f;
    watcher.speedRun = 3.5f;
    watcher.viewRadius = 6;
    watcher.playerMask = layers::kPlayer;
    watcher.obstacleMask = layers::kObstacle;
    // Waypoints are objects of their own, not children of root, so they stay put while the watcher
    // walks. They form a triangle that starts from where root stands when this runs.
    for (Vec3 offset : {Vec3(), Vec3(6, 0, 0), Vec3(3, 0, -3)}) {
        watcher.waypoints.emplace_back(Object::Create("Waypoint", root.Position() + offset));
    }
}

/// Its ragdoll is the whole figure, which topples in one piece.
void BuildRagdollBoss(Object& root) {
    const EnemyFigure figure = BuildBoss(root);
    figure.root->SetLayer(layers::kDebris);
    figure.root->Add<BoxCollider>(Vec3(0.7f, 1.4f, 0.3f), kUp * 0.75f);
    // Kinematic, so gravity and pushes do not move the figure in this state. BossScript gets the
    // body through rb.
    RigidBody& ragdoll = figure.root->Add<RigidBody>(Motion::Kinematic);
    ragdoll.drag = 4;
    ragdoll.mass = 10;

    // The fight lives on this child: the main collider, hack zone, gauge and script. The ragdoll's
    // box and rigid body stay on the figure, and boss.parent leads to the root.
    Object& body = root.AddChild("Body");
    body.Add<EnemyType>(EnemyKind::Boss);
    Object& zone = body.AddChild("HackZone");
    zone.SetTag(tags::kDestroyable);
    zone.SetLayer(layers::kZone);
    zone.Add<SphereCollider>(1.9f, kUp).SetTrigger();

    BossScript& boss = body.Add<BossScript>();
    boss.parent = root;
    boss.animator = figure.animator;
    boss.navMeshAgent = AddWalker(root, 2, 1);
    boss.mainCollider = AddFighterBody(body, tags::kEnemy, layers::kEnemy, 1, figure.height);
    boss.rb = {ragdoll};
    boss.mesh = {figure.body};
    // Assigned from right to left: the figure is tinted first, then the same material is kept as
    // the default, so the two agree.
    boss.defaultMaterial = figure.body->material = {.tint = palette::kEnergy};
    boss.dieMaterial = {.tint = palette::kStoneDark};
    boss.Health = 150;
    boss.damage = 8;
    boss.remainingDistance = 1.9f;
    boss.zoneRadius = 2.5f;
    boss.experience = 40;
    boss.loots = {LootPrefab("Gold")};
    const HealthGauge gauge = AddHealthGauge(body, figure.height + 0.4f, Tone::Red, 100);
    boss.canvas = gauge.canvas;
    boss.healthBar = gauge.fill;
    boss.healthText = gauge.number;
}

/// A button over the trap that clears its activation flag.
void AddResetButton(Object& trap) {
    // The trap must already carry its TrapScript. BoolController gets that script and the new
    // BoolChanger, and a click calls its Deactivate.
    BoolController& reset = trap.Add<BoolController>();
    reset.trapScript = trap.Get<TrapScript>();
    reset.boolChanger = trap.Add<BoolChanger>();
    Object& canvas = AddWorldCanvas(trap, "Switch", {0, 1, 1.5f}, {52, 52});
    AddButton(canvas, "ResetTrap", Filling(), {.icon = "trap"}).onClick.Subscribe(&reset, &BoolController::Deactivate);
}

void PlaceProvingGround(Vec3 at) {
    Place(ArmyPostPrefab(), at + Vec3(-3, 0, 5));
    Place(LootCratePrefab(), at + Vec3(-4, 0, -5));
    Place(BreakablePrefab(Breakable::Barrel), at + Vec3(-1.5f, 0, -5));
    Place(BreakablePrefab(Breakable::Urn), at + Vec3(1, 0, -5));
    Place(BreakablePrefab(Breakable::EggSac), at + Vec3(3.5f, 0, -5));
    AddResetButton(Place(SpikeTrapPrefab(), at + Vec3(-3, 0, -9)));
    Place(SnareTrapPrefab(), at + Vec3(0, 0, -9));
    Place({"Watcher", BuildWatcher}, at + Vec3(-3, 0, -11));

    // The tower keeps down what the spawner makes.
    Place(DefenceTowerPrefab(0), at + Vec3(1.5f, 0, 9));
    // Stands about 5.7 units from the tower; moving either may put the spiders out of its reach.
    EnemySpawner& spawner = Object::Create("Spawner", at + Vec3(-3, 0, 12.5f)).Add<EnemySpawner>();
    spawner.spawnPos = spawner.object();
    spawner.enemyPrefab = EnemyPrefab(Foe::Spider, {.strength = 0.5f, .loot = {Prefab()}});
}

void PlaceRaiderCamp(Vec3 at) {
    // One island entry with one building, to agree with the single raider base placed below. Keep
    // the count in step with the bases.
    Object::Create("EnemiesAtIsland").Add<EnemiesAtIsland>().container.enemiesIsland = {{.buildingsCount = 1}};
    // Turned by 90 degrees, the two walls form a line along z, their centres 3 units apart.
    Place(WallPrefab(), at + Vec3(-3, 0, -9), 90);
    Place(WallPrefab(), at + Vec3(-3, 0, -6), 90);
    Place(RaiderBasePrefab(), at + Vec3(0, 0, 8));
    Place(StrongholdPrefab(), at + Vec3(4.5f, 0, 10));
    Place(BallistaTurretPrefab(), at + Vec3(0, 0, -4));
    Place(MortarTurretPrefab(), at + Vec3(3, 0, 5));
    Place(EnemyPrefab(Foe::Gunner), at + Vec3(0, 0, 1), 270);
    Place(EnemyPrefab(Foe::Brawler), at + Vec3(2, 0, -1), 270);
    Place(EnemyPrefab(Foe::Sniper), at + Vec3(3, 0, -11), 270);
    PlacePatrol(Foe::Cutthroat, {at + Vec3(2, 0, 2), at + Vec3(4, 0, -3), at + Vec3(1, 0, -7)});
}

}  // namespace

// Measured from the centre, the pieces of the proving ground stand at x from -20 to -12.5, those
// of the camp from -4 to 3.5 and the bosses at 20, so a group can grow only into the gaps between.
void PlaceCombatYard(Vec3 center) {
    PlaceProvingGround(center + Vec3(-16, 0, 0));
    PlaceRaiderCamp(center + Vec3(-1, 0, 0));
    PlaceBoss(center + Vec3(20, 0, 9), 240, center + Vec3(8, 1, 0), {1, 2, 30});
    Place({"RagdollBoss", BuildRagdollBoss}, center + Vec3(20, 0, -11), 270);
}

}  // namespace tide
