#include "content/prefabs/combat/projectiles.h"

#include "content/art/combat/turret_models.h"
#include "content/art/effects.h"
#include "content/art/figures/item_models.h"
#include "content/art/palette.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "game/core/data/tags.h"
#include "game/player/projectiles/bomb_script.h"
#include "game/player/projectiles/bullet_script.h"

namespace tide {
namespace {

using Side = BulletScript::BulletType;
using Flight = BulletScript::BulletOption;

struct Shot {
    MeshPtr (*mesh)();
    Side side;
    int speed;
    Flight flight = Flight::None;
    float radius = 0.2f;
    Prefab (*impact)() = effects::HitSparks;
    Color trail = kClear;
};

template <ProjectileLook kLook>
MeshPtr Look() {
    return ProjectileMesh(kLook);
}

MeshPtr CannonballMesh() {
    return SharedMesh("Cannonball", [](MeshBuilder& b) { b.Paint(palette::kCharcoal).Sphere({}, 0.24f, 6); });
}

void AddTrail(Object& root, Color color, Emitter::Shape shape = Emitter::Shape::Puff) {
    ParticleEffect& trail = root.Add<ParticleEffect>();
    trail.loop = true;
    trail.emitters = {{.shape = shape, .rate = 30, .lifetime = {0.3f}, .size = {0.22f}, .colorOverLife = {{0, color}}}};
}

Prefab ShotPrefab(std::string name, const Shot& shot) {
    const auto build = [shot](Object& root) {
        root.SetLayer(shot.side == Side::Enemy ? layers::kEnemyProjectile : layers::kProjectile);
        root.Add<MeshRenderer>(shot.mesh());
        if (shot.trail.a > 0) AddTrail(root, shot.trail);
        root.Add<SphereCollider>(shot.radius);

        BulletScript& bullet = root.Add<BulletScript>();
        bullet.rb = root.Add<RigidBody>();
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
    return ShotPrefab("SoldierBullet", {Look<ProjectileLook::Bullet>, Side::Player, 26});
}

Prefab TowerBoltPrefab() {
    return ShotPrefab("TowerBolt", {BallistaBoltMesh, Side::Player, 28, Flight::PlayerArrow, 0.3f});
}

Prefab TowerShotPrefab() {
    return ShotPrefab("TowerShot", {CannonballMesh, Side::Player, 28, Flight::None, 0.3f, effects::GroundUp, kWhite});
}

Prefab RaiderBulletPrefab() {
    return ShotPrefab("RaiderBullet", {Look<ProjectileLook::EnemyBullet>, Side::Enemy, 10});
}

Prefab SniperBulletPrefab() {
    return ShotPrefab("SniperBullet",
                      {.mesh = Look<ProjectileLook::EnemyBullet>, .side = Side::Enemy, .speed = 16, .trail = kWhite});
}

Prefab TurretBoltPrefab() {
    return ShotPrefab("TurretBolt",
                      {BallistaBoltMesh, Side::Enemy, 1, Flight::Arrow, 0.25f, effects::Dust, palette::kDanger});
}

Prefab MortarShellPrefab() {
    return ShotPrefab("MortarShell",
                      {CannonballMesh, Side::Enemy, 1, Flight::Arrow, 0.4f, effects::GroundUp, palette::kSmoke});
}

Prefab BombPrefab() {
    const auto build = [](Object& root) {
        // It is made at the thrower's feet, and must not touch the ground there.
        constexpr Vec3 kInHand{0, 0.6f, 0};
        root.SetLayer(layers::kProjectile);
        AddTrail(AddModel(root, "Model", ProjectileMesh(ProjectileLook::Bomb), kInHand).object(), palette::kFlame,
                 Emitter::Shape::Flame);
        root.Add<SphereCollider>(0.3f, kInHand);
        root.Add<RigidBody>().freezeRotation = kAllAxes;

        BombScript& bomb = root.Add<BombScript>();
        bomb.explosion = effects::Explosion();
        bomb.radius = 3.2f;
        bomb.power = 120;
        Destroy(root, 6);  // In case it lands in the sea.
    };
    return {"Bomb", build};
}

void SetUpCombatLayers() {
    using namespace layers;
    for (Layer shots : {kProjectile, kEnemyProjectile}) {
        for (Layer other : {kProjectile, kEnemyProjectile, kResource, kResourceCollider, kZone, kDebris}) {
            Physics::SetLayersCollide(shots, other, false);
        }
    }
    for (Layer friendly : {kPlayer, kArmy}) Physics::SetLayersCollide(kProjectile, friendly, false);
    for (Layer other : {kEnemy, kArmy, kEnemyProjectile, kResource, kResourceCollider}) {
        Physics::SetLayersCollide(kEnemy, other, false);
    }
    for (Layer other : {kArmy, kResource, kResourceCollider, kZone}) Physics::SetLayersCollide(kArmy, other, false);
    for (Layer other : {kPlayer, kArmy, kEnemy, kResource, kResourceCollider, kZone, kDebris}) {
        Physics::SetLayersCollide(kDebris, other, false);
    }
}

}  // namespace tide
