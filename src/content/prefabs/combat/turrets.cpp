// The raiders' turrets and the player's towers.

#include "content/art/combat/turret_models.h"
#include "content/art/effects.h"
#include "content/art/palette.h"
#include "content/prefabs/combat/combat_parts.h"
#include "content/prefabs/combat/defences.h"
#include "content/prefabs/combat/enemies.h"
#include "content/prefabs/combat/fixtures.h"
#include "content/prefabs/combat/projectiles.h"
#include "content/windows/combat/tower_window.h"
#include "content/windows/kit/kit.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/feedback/feedback_player.h"
#include "engine/navigation/nav_source.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/storage/record.h"
#include "game/core/data/tags.h"
#include "game/core/interface/feedbacks_controller.h"
#include "game/player/data/tower_data.h"
#include "game/player/towers/cannon_script.h"
#include "game/player/towers/tower_data_container.h"

namespace tide {
namespace {

// Turrets and towers share this. `windUp` and `reload` set the length of the clip in
// `FiringMachine`, and with it the rate of fire.
struct Weapon {
    MeshPtr mesh;
    // Relative to the pivot, not to the model, so the mouth does not move with the kick.
    Vec3 mouth;
    bool isBallista;
    float windUp;  ///< Seconds from the order to the shot.
    float reload;  ///< Seconds after the shot in which it takes no order.
};

/// Draws back, fires with a kick, and settles.
StateMachine FiringMachine(const Weapon& weapon) {
    // For the ballista turret, with 0.5 to wind up and 1.2 to reload, the kick peaks at 0.54, the
    // weapon is still at 0.75, and the clip lasts 1.95 seconds.
    const float shot = weapon.windUp, settled = shot + 0.25f;
    Clip fire(settled + weapon.reload);
    fire.Position("Weapon", {{0, {}}, {shot, {0, 0, 0.08f}}, {shot + 0.04f, {0, 0, -0.28f}, Ease::Out}, {settled, {}}});
    fire.Stretch("Weapon",
                 {{0, Vec3(1)}, {shot, {0.8f, 0.9f, 1.1f}}, {shot + 0.04f, {1.2f, 1.1f, 0.9f}}, {settled, Vec3(1)}});
    fire.Event(shot, "Shoot");

    StateMachine machine;
    machine.Add("Ready");
    machine.Add("Fire", std::move(fire));
    // Only "Ready" answers the order, so one that comes during the clip cannot cut it short. This
    // trigger starts the clip, while the clip's event of the same name marks the shot itself.
    machine.From("Ready", "Fire").On("Shoot").Fade(0);
    machine.From("Fire", "Ready").After().Fade(0);
    return machine;
}

/// Stands a turning weapon on `base`, with its pivot `height` above the ground.
CannonScript& AddCannon(Object& holder, MeshRenderer& base, float height, const Weapon& weapon) {
    CannonScript& cannon = holder.Add<CannonScript>();
    // A child of the base, so whatever hides the base hides the weapon with it.
    Object& top = base.object().AddChild("Top", kUp * height);
    top.SetLocalRotation(Euler(0, 160, 0));
    MeshRenderer& model = AddModel(top, "Weapon", weapon.mesh);
    cannon.top = top;
    cannon.mesh = {base, model};
    cannon.shootPosition = top.AddChild("Mouth", weapon.mouth);
    cannon.muzzle =
        effects::Attach(weapon.isBallista ? effects::HitSparks() : effects::MuzzleFlash(), *cannon.shootPosition);
    // Hung on the model so that it follows the draw and the kick. Other weapons leave `arrow`
    // unset.
    if (weapon.isBallista)
        cannon.arrow = AddModel(model.object(), "Bolt", BallistaBoltMesh(), {0, 0.22f, 0.2f}).object();
    // The animator sits on `Top`, above the "Weapon" that its clip moves. `ShootScript` joins it
    // there and leads back to the cannon, which is on another object.
    cannon.animator = top.Add<Animator>(FiringMachine(weapon));
    top.Add<ShootScript>().parentCannon = cannon;
    return cannon;
}

// Leaves the bullet and the damage to the caller, who must set them on the cannon it returns.
CannonScript& BuildTurret(Object& root, MeshPtr stand, const Weapon& weapon, float strength) {
    MakeHostileBlock(root, EnemyKind::Cannon, {1.7f, 1.6f, 1.7f});
    MeshRenderer& base = AddModel(root, "Model", std::move(stand));
    CannonScript& turret = AddCannon(root, base, kTurretDeck, weapon);
    turret.parent = root;
    // The square of a reach of eight units: 64.
    turret.fov = 8 * 8;
    // Rounded to a whole number: a strength of 1.3 gives 41.6, and so 42. Both fields are set, so
    // that the turret starts at full health.
    turret.health = turret.maxHealth = std::round(32 * strength);
    turret.experience = ScaledExperience(14, strength);
    turret.healthBar = AddWorldBar(root, 2.3f);
    turret.canvas = turret.healthBar->object().Parent();

    // A child of the root rather than of the base, so that it can show while the base is hidden.
    // The smoke is attached to it and is switched off along with it.
    Object& wreck = AddModel(root, "Wreck", WreckMesh()).object();
    Place(effects::Smoke(palette::kSmoke), {}, 0, &wreck);
    wreck.SetActive(false);
    turret.hiddenObjects = {base.object()};
    turret.destroyedObjects = {wreck};

    turret.feedBacks = root.Add<FeedBacks_Controller>();
    const auto addFeedback = [&](std::string name, feedback::Step step) {
        FeedbackPlayer& player = root.Add<FeedbackPlayer>();
        player.steps = {std::move(step)};
        turret.feedBacks->feedBacks.push_back({std::move(name), player});
    };
    addFeedback("ScaleShake", feedback::ScalePunch{.strength = 0.12f, .target = base.object(), .squash = true});
    addFeedback("CameraShake", feedback::CameraShake{});
    addFeedback("ExplosionSmoke", [&root] { Instantiate(effects::Explosion(), root.Position()).SetLocalScale(0.6f); });
    return turret;
}

/// The towers' levels, which outlast the island's objects.
struct Towers {
    // Towers keep pointers to these entries, so the vector must not grow or shrink once it is
    // loaded.
    std::vector<TowerData> all;

    // A failed load is logged and does not stop the game; `DefenceTowerPrefab` reports an entry
    // that is missing.
    Towers() {
        if (const Status status = LoadData("towers.json", all); !status) Log::Error("{}", status.Error());
        for (TowerData& tower : all) tower.towerLevels = TowerSprites();
    }
};

// The last band carries the twin cannon and those before it a ballista, gold from the second on.
// The `CannonScript` goes on the band's own model, so each level brings its own weapon, and the
// caller lists the returned object as that level.
Object& AddTowerBand(Object& root, int band) {
    const bool isBallista = band < kTowerBands - 1;
    const Weapon weapon{isBallista ? BallistaMesh(band == 0 ? palette::kFriend : palette::kGold) : TwinCannonMesh(),
                        {0, 0.2f, 1},
                        isBallista,
                        0.08f,
                        0};
    MeshRenderer& model = AddModel(root, "Level", TowerMesh(band));
    CannonScript& cannon = AddCannon(model.object(), model, TowerDeck(band), weapon);
    cannon.cannonType = CannonScript::CannonType::PlayerCannon;
    cannon.parent = root;
    cannon.bullet = isBallista ? TowerBoltPrefab() : TowerShotPrefab();
    // The mouth is a child of `top` and scales with it: from 1 to 1.2 ahead of the pivot.
    cannon.top->SetLocalScale(1.2f);
    return model.object();
}

}  // namespace

Prefab BallistaTurretPrefab(float strength) {
    const auto build = [strength](Object& root) {
        const Weapon ballista{BallistaMesh(palette::kEnemy), {0, 0.2f, 0.8f}, true, 0.5f, 1.2f};
        CannonScript& turret = BuildTurret(root, TurretStandMesh(), ballista, strength);
        turret.bullet = TurretBoltPrefab();
        turret.towerDamage = ScaledDamage(5, strength);
    };
    return {"BallistaTurret", build};
}

Prefab MortarTurretPrefab(float strength) {
    const auto build = [strength](Object& root) {
        const Weapon mortar{MortarMesh(), {0, 0.5f, 0.6f}, false, 0.7f, 2};
        CannonScript& turret = BuildTurret(root, MortarPitMesh(), mortar, strength);
        turret.cannonType = CannonScript::CannonType::Destroyable;
        turret.bullet = MortarShellPrefab();
        turret.towerDamage = ScaledDamage(8, strength);
    };
    return {"MortarTurret", build};
}

Prefab DefenceTowerPrefab(int index) {
    const auto build = [index](Object& root) {
        std::vector<TowerData>& towers = Static<Towers>().all;
        // Leaves a bare object, without levels or a spot to stand on, rather than read past the
        // end.
        if (index >= std::ssize(towers)) return Log::Error("towers.json has no entry {}", index);
        TowerDataContainer& tower = root.Add<TowerDataContainer>();
        // Points into the static table, so a change to the entry is still there when the island is
        // built again.
        tower.towerData = &towers[index];
        // Built in order, so that an index in `towerLevels` is the band's number.
        for (int band = 0; band < kTowerBands; ++band) tower.towerLevels.emplace_back(AddTowerBand(root, band));
        root.Add<NavObstacle>(1.0f);
        AddStandingSpot(root, {0, 0, -2.2f}, tags::kTower, "upgrade");
    };
    return {"DefenceTower", build};
}

}  // namespace tide
