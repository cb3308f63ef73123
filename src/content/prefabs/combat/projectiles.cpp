/*
 * Builds the prefabs of the projectiles used in combat and decides which layers touch. A shot is
 * described by a short `Shot` record, and `ShotPrefab` wraps it in a builder that puts a model, a
 * collider, a body and a `BulletScript` on the new object; the thrown bomb has a builder of its
 * own around `BombScript`. The side in the record picks the object's layer, and
 * `SetUpCombatLayers` settles what that layer meets, so the two have to change together.
 */
#include "content/prefabs/combat/projectiles.h"

#include "content/art/combat/turret_models.h"
#include "content/art/effects.h"
#include "content/art/figures/item_models.h"
#include "content/art/palette.h"
#include "content/art/ships/ship_models.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/scene/find.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/tags.h"
#include "game/core/sound/sound_manager.h"
#include "game/player/projectiles/bomb_script.h"
#include "game/player/projectiles/bullet_script.h"

namespace tide {
namespace {

using Side = BulletScript::BulletType;
using Flight = BulletScript::BulletOption;

// The first three members have no default, so each prefab gives them. Keep the order:
// `PlayerArrowPrefab` and `PlayerBulletPrefab` fill the members by position, and named
// initialisers must follow it too.
struct Shot {
    // A function rather than a mesh, so that it is called when the prefab's builder runs and not
    // when the shot is described. `impact` works alike.
    MeshPtr (*mesh)();
    Side side;
    int speed;
    Flight flight = Flight::None;
    float radius = 0.2f;
    Prefab (*impact)() = effects::HitSparks;
    // A trail is added only if the alpha is above zero.
    Color trail = kClear;
    float scale = 1;
    const char* report = nullptr;  ///< The sound of its firing. The player's weapons have their own.
};

/// Plays a shot's sound, unless the player is far off or a volley is already sounding.
class Report : public Component {
public:
    explicit Report(std::string clipName) : clip_(std::move(clipName)) {}

private:
    // One instance serves every `Report`, so the gap also holds between shots of different kinds.
    struct Volley {
        float quietFrom = 0;
    };

    // Ten near shots at second 5.00 give one sound: the first moves `quietFrom` to 5.12, and the
    // rest return at the time check. A shot out of earshot returns before that step, so it does
    // not silence one close by.
    void OnStart() override {
        constexpr float kEarshot = 14, kShortestGap = 0.12f;
        const GamePlayController* game = GamePlayController::Find();
        const Object* player = FindWithTag(tags::kPlayer);
        float& quietFrom = Static<Volley>().quietFrom;
        if (!game || !player || Time::Now() < quietFrom) return;
        if (Distance(player->Position(), object().Position()) > kEarshot) return;
        quietFrom = Time::Now() + kShortestGap;
        game->soundManager->PlayShootSound({clip_});
    }

    AudioClip clip_;
};

// Binds the look at compile time, which yields a plain function without arguments. `Shot::mesh`
// could not hold a lambda with a capture.
template <ProjectileLook kLook>
MeshPtr Look() {
    return ProjectileMesh(kLook);
}

void AddTrail(Object& root, Color color, Emitter::Shape shape = Emitter::Shape::Puff) {
    ParticleEffect& trail = root.Add<ParticleEffect>();
    trail.loop = true;
    trail.emitters = {{.shape = shape, .rate = 30, .lifetime = {0.3f}, .size = {0.22f}, .colorOverLife = {{0, color}}}};
}

// The builder copies `shot`, because the prefab is used after the caller's temporary record is
// gone.
Prefab ShotPrefab(std::string name, const Shot& shot) {
    const auto build = [shot](Object& root) {
        // `Side::Player` and `Side::Arrow` share the friendly layer.
        root.SetLayer(shot.side == Side::Enemy ? layers::kEnemyProjectile : layers::kProjectile);
        // The scale touches the model alone, since the collider sits on the root: a tower's ball
        // is drawn at 0.6 but keeps its radius of 0.3.
        AddModel(root, "Model", shot.mesh()).object().SetLocalScale(shot.scale);
        if (shot.trail.a > 0) AddTrail(root, shot.trail);
        if (shot.report) root.Add<Report>(shot.report);
        root.Add<SphereCollider>(shot.radius);

        BulletScript& bullet = root.Add<BulletScript>();
        bullet.rb = root.Add<RigidBody>();
        // Only the lobbed shots fall. `Flight::PlayerArrow` is a separate option and flies without
        // gravity.
        bullet.rb->useGravity = shot.flight == Flight::Arrow;
        bullet.rb->freezeRotation = kAllAxes;
        bullet.bulletType = shot.side;
        bullet.bulletOption = shot.flight;
        bullet.speed = shot.speed;
        bullet.timer = 3;
        bullet.sparks = shot.impact();
    };
    return {std::move(name), build};
}

}  // namespace

Prefab PlayerArrowPrefab() {
    return ShotPrefab("PlayerArrow", {Look<ProjectileLook::Arrow>, Side::Arrow, 22, Flight::PlayerArrow});
}

Prefab PlayerBulletPrefab() {
    return ShotPrefab("PlayerBullet", {Look<ProjectileLook::Bullet>, Side::Player, 28});
}

Prefab SoldierBulletPrefab() {
    return ShotPrefab(
        "SoldierBullet",
        {.mesh = Look<ProjectileLook::Bullet>, .side = Side::Player, .speed = 26, .report = "pistolShot2"});
}

// Shares its mesh with `TurretBoltPrefab` but not its flight, so gravity does not bend its path.
Prefab TowerBoltPrefab() {
    return ShotPrefab("TowerBolt", {.mesh = BallistaBoltMesh,
                                    .side = Side::Player,
                                    .speed = 28,
                                    .flight = Flight::PlayerArrow,
                                    .radius = 0.3f,
                                    .report = "bowRelease1"});
}

Prefab TowerShotPrefab() {
    return ShotPrefab("TowerShot", {.mesh = CannonballMesh,
                                    .side = Side::Player,
                                    .speed = 28,
                                    .radius = 0.3f,
                                    .impact = effects::GroundUp,
                                    .trail = kWhite,
                                    .scale = 0.6f,
                                    .report = "blunderbussShot1"});
}

Prefab RaiderBulletPrefab() {
    return ShotPrefab(
        "RaiderBullet",
        {.mesh = Look<ProjectileLook::EnemyBullet>, .side = Side::Enemy, .speed = 10, .report = "pistolShot3"});
}

Prefab SniperBulletPrefab() {
    return ShotPrefab("SniperBullet", {.mesh = Look<ProjectileLook::EnemyBullet>,
                                       .side = Side::Enemy,
                                       .speed = 16,
                                       .trail = kWhite,
                                       .report = "rifleShot2"});
}

Prefab TurretBoltPrefab() {
    return ShotPrefab("TurretBolt", {.mesh = BallistaBoltMesh,
                                     .side = Side::Enemy,
                                     .speed = 1,
                                     .flight = Flight::Arrow,
                                     .impact = effects::Dust,
                                     .trail = palette::kDanger,
                                     .report = "bowRelease2"});
}

Prefab MortarShellPrefab() {
    return ShotPrefab("MortarShell", {.mesh = CannonballMesh,
                                      .side = Side::Enemy,
                                      .speed = 1,
                                      .flight = Flight::Arrow,
                                      .radius = 0.4f,
                                      .impact = effects::GroundUp,
                                      .trail = palette::kSmoke,
                                      .scale = 0.75f,
                                      .report = "blunderbussShot2"});
}

// Model and collider are raised by the same offset, so what is seen and what hits stay together
// while the root starts at the feet.
Prefab BombPrefab() {
    const auto build = [](Object& root) {
        // It is made at the thrower's feet, and must not touch the ground there.
        constexpr Vec3 kInHand{0, 0.6f, 0};
        root.SetLayer(layers::kProjectile);
        // The flame hangs on the raised model; on the root it would burn 0.6 lower.
        AddTrail(AddModel(root, "Model", ProjectileMesh(ProjectileLook::Bomb), kInHand).object(), palette::kFlame,
                 Emitter::Shape::Flame);
        root.Add<SphereCollider>(0.3f, kInHand);
        RigidBody& body = root.Add<RigidBody>();
        body.freezeRotation = kAllAxes;
        body.drag = 0.35f;  // Brings it down on its mark, and keeps it low enough to meet a raider who charges.

        BombScript& bomb = root.Add<BombScript>();
        bomb.explosion = effects::Explosion();
        bomb.radius = 3.2f;
        bomb.power = 120;
        Destroy(root, 6);  // In case it lands in the sea.
    };
    return {"ThrownBomb", build};
}

// This only turns pairs off, so a pair not named here stays as it was. Enemy shots against the
// player and the army are such pairs, and must stay out of these lists if those shots are to hit.
void SetUpCombatLayers() {
    using namespace layers;
    for (Layer shots : {kProjectile, kEnemyProjectile}) {
        // `BuildTrap` puts traps on `kZone`, so a shot that flies over one does not touch its
        // trigger.
        for (Layer other : {kProjectile, kEnemyProjectile, kResource, kResourceCollider, kZone, kDebris}) {
            Physics::SetLayersCollide(shots, other, false);
        }
    }
    for (Layer friendly : {kPlayer, kArmy}) Physics::SetLayersCollide(kProjectile, friendly, false);
    // `kZone` is left out, so that enemies can still step into traps. The army's list below has
    // it, and soldiers walk over them.
    for (Layer other : {kEnemy, kArmy, kEnemyProjectile, kResource, kResourceCollider}) {
        Physics::SetLayersCollide(kEnemy, other, false);
    }
    for (Layer other : {kArmy, kResource, kResourceCollider, kZone}) Physics::SetLayersCollide(kArmy, other, false);
    // The shot layers are not listed because the first loop has already parted them from debris.
    for (Layer other : {kPlayer, kArmy, kEnemy, kResource, kResourceCollider, kZone, kDebris}) {
        Physics::SetLayersCollide(kDebris, other, false);
    }
}

}  // namespace tide
