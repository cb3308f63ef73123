/*
 * Builds the things that are broken rather than fought: walls, raider bases, strongholds, loot
 * crates, barrels, urns and egg sacs. Each starts as a hostile block, to which a script, a model
 * and hidden remains are added. Walls, bases and crates hide loose pieces for scattering, while
 * the destroyables hide a wreck. Strength multiplies health, except for the small breakables,
 * which have a fixed 12.
 */
#include "content/prefabs/combat/fixtures.h"

#include "content/art/combat/fixture_models.h"
#include "content/art/combat/turret_models.h"
#include "content/art/effects.h"
#include "content/art/palette.h"
#include "content/prefabs/combat/combat_parts.h"
#include "content/prefabs/combat/enemies.h"
#include "content/prefabs/pickups/drops.h"
#include "content/windows/kit/kit.h"
#include "engine/animation/animator.h"
#include "engine/feedback/feedback_player.h"
#include "engine/navigation/nav_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/storage/enum_names.h"
#include "game/core/data/tags.h"
#include "game/player/fixtures/destroyable_object.h"
#include "game/player/fixtures/loot_box.h"
#include "game/player/fixtures/wall_script.h"

namespace tide {
namespace {

// Rounded to a whole number: 12 at strength 1.6 is 19.2 and gives 19.
int ScaledHealth(int health, float strength) {
    return RoundToInt(static_cast<float>(health) * strength);
}

/// Pieces in a ring, out of sight until they are scattered.
std::vector<Ref<RigidBody>> AddDebris(Object& root, const MeshPtr& mesh, int count, Vec3 ring, float drag) {
    std::vector<Ref<RigidBody>> pieces;
    for (int i = 0; i < count; ++i) {
        // The pieces are spread evenly, the first turned by 0.3 of a step: five of them stand at
        // 21.6, 93.6, 165.6, 237.6 and 309.6 degrees. The ring's x and z are the radii and its y
        // is the height, because the turned forward vector has no rise of its own.
        const Quat turn = AngleAxis(360.0f * (static_cast<float>(i) + 0.3f) / static_cast<float>(count), kUp);
        Object& piece = AddModel(root, "Debris", mesh, (turn * kForward + kUp) * ring).object();
        piece.SetLocalRotation(turn);
        piece.SetLayer(layers::kDebris);
        piece.Add<BoxCollider>(mesh->bounds.Size(), mesh->bounds.Center());
        pieces.emplace_back(piece.Add<RigidBody>(Motion::Kinematic))->drag = drag;
        piece.SetActive(false);
    }
    return pieces;
}

/// A shudder at each hit. The health bar stays out of the picture until the first.
FeedbackPlayer& AddShudder(Object& model, float strength, Object& healthCanvas) {
    healthCanvas.SetActive(false);
    // The player goes on the model's parent, so the model must already be a child of the fixture.
    FeedbackPlayer& shudder = model.Parent()->Add<FeedbackPlayer>();
    shudder.steps = {feedback::ScalePunch{.strength = strength, .seconds = 0.25f, .target = model, .squash = true},
                     [&healthCanvas] { healthCanvas.SetActive(true); }};
    return shudder;
}

WallScript& BuildWall(Object& root, EnemyKind kind, MeshPtr mesh, Vec3 size) {
    WallScript& wall = root.Add<WallScript>();
    wall.parent = root;
    wall.navMeshObstacle = MakeHostileBlock(root, kind, size, layers::kObstacle);
    // MakeHostileBlock has just added this component, so it can't be fetched any earlier.
    wall.enemyType = root.Get<EnemyType>();
    wall.model = AddModel(root, "Model", std::move(mesh)).object();
    // The ring follows the wall's own shape: a wall 1.9 high has its logs waiting 0.76 up.
    wall.rigidbodies = AddDebris(root, LogMesh(), 5, size * 0.4f, 3.5f);
    wall.destroyParticle = effects::GroundUp();

    const HealthGauge gauge = AddHealthGauge(root, size.y + 0.5f, Tone::Red, 76);
    wall.canvas = gauge.canvas;
    wall.healthBar = gauge.fill;
    wall.healthText = gauge.number;
    wall.feedBacks = AddShudder(*wall.model, 0.07f, gauge.canvas);
    ParticleEffect& splinters = effects::Attach(effects::Chips(palette::kWoodLight), root, kUp * size.y * 0.7f);
    // Has to come after AddShudder, which assigns the whole list of steps and would drop this one.
    wall.feedBacks->steps.emplace_back([&splinters] { splinters.Play(); });
    return wall;
}

struct BreakableLook {
    MeshPtr whole, wreck;
    Color chips;
    Vec3 size;
};

DestroyableObject& BuildDestroyable(Object& root, const BreakableLook& look, int health, Layer layer = layers::kEnemy) {
    MakeHostileBlock(root, EnemyKind::DestroyableObject, look.size, layer);
    DestroyableObject& destroyable = root.Add<DestroyableObject>();
    destroyable.maxHealth = health;
    MeshRenderer& model = AddModel(root, "Model", look.whole);
    destroyable.mainGameObject = model.object();
    destroyable.meshes = {model};
    destroyable.particle = effects::Attach(effects::Chips(look.chips), root, kUp * look.size.y * 0.7f);
    // Wide things get a longer bar and a weaker jolt: 0.9 across gives 48.6 and about 0.22, while
    // 3.9 across gives 90.6 and about 0.05.
    destroyable.healthSlider = AddWorldBar(root, look.size.y + 0.5f, Tone::Red, 36 + 14 * look.size.x);
    destroyable.feedBacks =
        AddShudder(model.object(), 0.2f / look.size.x, *destroyable.healthSlider->object().Parent());

    Object& wreck = AddModel(root, "Wreck", look.wreck).object();
    // Placed under the wreck before that is switched off, so the puff is hidden with it and comes
    // on with it.
    Place(effects::Poof(), {}, 0, &wreck);
    wreck.SetActive(false);
    destroyable.destroyedGameObject = {wreck};
    return destroyable;
}

// The egg sac leaves the switch and takes the return at the end, so that each path yields a look.
BreakableLook LookOf(Breakable kind) {
    constexpr Vec3 kSize{0.9f, 1.2f, 0.9f};
    switch (kind) {
        case Breakable::Barrel: return {BarrelMesh(), BrokenBarrelMesh(), palette::kWood, kSize};
        case Breakable::Urn: return {UrnMesh(), UrnShardsMesh(), palette::kBrick, kSize};
        case Breakable::EggSac: break;
    }
    return {EggSacMesh(), BurstEggSacMesh(), palette::kLeafLight, kSize};
}

StateMachine CrateMachine() {
    StateMachine machine;
    machine.Add("Still");
    // The clip squashes and tilts the model, then ends at its rest pose, so the crate looks still
    // again without a way back to the first state.
    machine.Add("Hit", Clip(0.3f)
                           .Stretch("Model", {{0, {1.2f, 0.75f, 1.2f}}, {0.3f, Vec3(1), Ease::OutBack}})
                           .Rotation("Model", {{0, {0, 0, 9}}, {0.12f, {0, 0, -6}}, {0.3f, {}}}));
    // Hits may come faster than the 0.3 seconds of the clip: Restart begins it again, and without
    // a fade the squash shows at once.
    machine.FromAny("Hit").On("Hit").Restart().Fade(0);
    return machine;
}

}  // namespace

Prefab WallPrefab(float strength) {
    const auto build = [strength](Object& root) {
        WallScript& wall = BuildWall(root, EnemyKind::Wall, PalisadeMesh(), {kPalisadeLength, 1.9f, 0.6f});
        wall.maxHealth = static_cast<float>(ScaledHealth(25, strength));
        wall.gainExperience = ScaledExperience(2, strength);
        wall.loots = {LootPrefab("Wood", 1)};
        wall.lootDropChance = 70;
        wall.minChanceLoot = 1;
        wall.maxChanceLoot = 3;
    };
    return {"Wall", build};
}

Prefab RaiderBasePrefab(float strength, int islandIndex) {
    const auto build = [=](Object& root) {
        WallScript& base = BuildWall(root, EnemyKind::Base, RaiderTentMesh(), {2.8f, 2.2f, 2.8f});
        // Health scales in full but experience only by a quarter: at strength 1.6, 45 health
        // becomes 72 and 15 experience becomes 17.
        base.maxHealth = static_cast<float>(ScaledHealth(45, strength));
        base.gainExperience = ScaledExperience(15, strength);
        base.loots = {LootPrefab("Wood", 1), LootPrefab("Iron", 1), LootPrefab("Gold", 1), LootPrefab("Ammo", 10)};
        base.lootDropChance = 100;
        base.minChanceLoot = 3;
        base.maxChanceLoot = 6;
        base.destroyElement = root.Add<DestroyElement>();
        base.destroyElement->index = islandIndex;
    };
    return {"RaiderBase", build};
}

Prefab StrongholdPrefab(float strength) {
    const auto build = [strength](Object& root) {
        const BreakableLook look{StrongholdMesh(), WreckMesh(), palette::kWoodLight, {3.9f, 3.4f, 3.6f}};
        // On the obstacle layer, as the walls are, where the small breakables keep the default
        // enemy layer.
        DestroyableObject& keep = BuildDestroyable(root, look, ScaledHealth(90, strength), layers::kObstacle);
        keep.destroyableType = DestroyableType::MainBase;
        keep.explosion = effects::Attach(effects::Explosion(), root, kUp);
        // BuildDestroyable puts one wreck in the list, so there is a front to take. The fire
        // placed under it is hidden with it and takes its scale.
        Object& wreck = *keep.destroyedGameObject.front();
        wreck.SetLocalScale(2.2f);
        Place(effects::Fire(), {}, 0, &wreck);
    };
    return {"Stronghold", build};
}

Prefab LootCratePrefab(float strength, std::vector<Prefab> loot) {
    // An empty list means the usual mix, not an empty crate. It is filled in before the lambda
    // copies it, so each crate built from the prefab gets the same list.
    if (loot.empty()) {
        loot = {LootPrefab("Wood", 1), LootPrefab("Iron", 1),  LootPrefab("Iron", 1),
                LootPrefab("Gold", 1), LootPrefab("Ammo", 10), LootPrefab("Bomb", 1)};
    }
    const auto build = [=](Object& root) {
        MakeHostileBlock(root, EnemyKind::LootBox, Vec3(1.1f));
        LootBox& crate = root.Add<LootBox>();
        crate.parent = root;
        crate.health = ScaledHealth(12, strength);
        crate.loots = loot;
        crate.dropChance_min = 2;
        crate.dropChance_max = 5;
        // The clip in CrateMachine finds this child by its name, and the glitter below hangs on it
        // and so moves with it.
        crate.model = AddModel(root, "Model", LootCrateMesh()).object();
        Place(effects::Glitter(), kUp, 0, crate.model);
        crate.animator = root.Add<Animator>(CrateMachine());
        crate.rigidbodies = AddDebris(root, PlankMesh(), 6, {0.45f, 0.6f, 0.45f}, 0.3f);
        crate.particle = effects::Poof();
        crate.destroyParticle = effects::Attach(effects::Sparkle(), root, kUp);
    };
    return {"LootCrate", build};
}

Prefab BreakablePrefab(Breakable kind) {
    // The look is made anew in each build, and the prefab is named after the enumerator.
    return {std::string(EnumName(kind)), [kind](Object& root) { BuildDestroyable(root, LookOf(kind), 12); }};
}

}  // namespace tide
