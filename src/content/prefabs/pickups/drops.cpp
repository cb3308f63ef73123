/*
 * Makes the prefabs of things that lie about to be collected, and the bare models of goods.
 * Pickups carry a PickupItem and draw themselves in, while loot, orbs and tools go through
 * MakeLoose and carry an ItemScript with a touch zone. Both kinds share a physical body that
 * cannot turn and an animated model that does the tumbling, bouncing and hovering. SetUpDropLayers
 * sets the collision rules that the loose kind relies on.
 */
#include "content/prefabs/pickups/drops.h"

#include "content/art/effects.h"
#include "content/art/figures/item_models.h"
#include "content/art/palette.h"
#include "content/windows/kit/world_widgets.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "game/core/data/all_items_data.h"
#include "game/core/data/tags.h"
#include "game/economy/pickups/item_script.h"
#include "game/economy/pickups/pickup_item.h"

namespace tide {
namespace {

constexpr float kBodySize = 0.3f;
/// Wide enough to draw in all that a node throws, to where the player stands working it.
constexpr float kMagnetRadius = 3;
constexpr float kTouchRadius = 2.2f;

/// Removes a drop that has missed the land, and would otherwise fall for ever.
class LostAtSea : public Component {
    // Looks once, three seconds after the start, and not on each frame. A drop higher than -2 at
    // that moment is left alone for good.
    void OnStart() override {
        After(3, [this] {
            if (object().Position().y < -2) Destroy(object());
        });
    }
};

// Two bobs to one full turn. Position and heading end where they began, and the turn is linear, so
// the loop shows no jump or pause.
Clip Hover() {
    return Clip(2.4f)
        .Loop()
        .Position("Model", {{0, {}}, {0.6f, {0, 0.14f, 0}}, {1.2f, {}}, {1.8f, {0, 0.14f, 0}}, {2.4f, {}}})
        .Rotation("Model", {{0, {}}, {2.4f, {0, 360, 0}, Ease::Linear}});
}

/// It tumbles out of whatever dropped it, bounces where it lands, and then hovers.
struct DropMotion {
    // Held as const and shared, so one machine serves the animators of all drops.
    std::shared_ptr<const StateMachine> machine;

    DropMotion() {
        StateMachine states;
        states.Add("Tumble", Clip(1)
                                 .Scale("Model", {{0, 0.3f}, {0.25f, 1, Ease::OutBack}})
                                 .Rotation("Model", {{0, {}}, {1, {360, 0, 0}, Ease::Out}}));
        states.Add("Bounce", Clip(0.4f)
                                 .Position("Model", {{0, {}}, {0.18f, {0, 0.45f, 0}, Ease::Out}, {0.4f, {}, Ease::In}})
                                 .Stretch("Model", {{0, {1.3f, 0.65f, 1.3f}}, {0.15f, Vec3(1)}}));
        states.Add("Hover", Hover());
        // Landing cuts into any state at once, without a fade, so that the squash comes with the
        // impact. A drop that gets no "Land" goes from its tumble straight to hovering.
        states.FromAny("Bounce").On("Land").Fade(0);
        states.From({"Tumble", "Bounce"}, "Hover").After();
        machine = std::make_shared<const StateMachine>(std::move(states));
    }
};

// The random heading and the scale are set on "Looks", because the clips write to the "Model"
// inside it and would overwrite them there.
void AddLooks(Object& root, MeshPtr mesh) {
    Object& looks = root.AddChild("Looks", {0, 0.34f, 0});
    looks.SetLocalRotation(Euler(0, Variety().Range(0.0f, 360.0f), 0));
    looks.SetLocalScale(1.1f);
    AddModel(looks, "Model", std::move(mesh));
    looks.Add<Animator>(Static<DropMotion>().machine).posesOnDemand = true;
}

RigidBody& AddBody(Object& root) {
    RigidBody& body = root.Add<RigidBody>();
    // The body stays upright, and all the visible spin comes from the clips; otherwise the two
    // would add up.
    body.freezeRotation = kAllAxes;
    body.drag = 0.7f;
    body.bounciness = 0.45f;
    root.Add<LostAtSea>();
    return body;
}

/// The root is what collectors touch; a child, on a layer of its own, is what it lands on.
ItemScript& MakeLoose(Object& root, std::string_view tag, MeshPtr mesh) {
    root.SetTag(tag);
    root.SetLayer(layers::kResource);
    AddBody(root);
    AddLooks(root, std::move(mesh));
    Object& foot = root.AddChild("Foot");
    foot.SetLayer(layers::kResourceCollider);
    // The box spans 0.02 to 0.32 above the root, and so rests just clear of it.
    foot.Add<BoxCollider>(Vec3(kBodySize), Vec3(0, kBodySize / 2 + 0.02f, 0));

    ItemScript& script = root.Add<ItemScript>();
    // Despite the field's name this is a sphere, and a trigger, so it senses a collector without
    // pushing him.
    script.boxCollider = root.Add<SphereCollider>(kTouchRadius);
    script.boxCollider->SetTrigger();
    return script;
}

MeshPtr OrbMesh() {
    return SharedMesh("ExperienceOrb", [](MeshBuilder& b) {
        b.PaintGlow(palette::kEnergy, 0.55f)
            .Lathe({0, -0.3f, 0}, {{0, 0}, {0.24f, 0.3f}, {0.17f, 0.5f}, {0, 0.62f}}, 6);
        // Three white specks climb round the orb, at heights -0.1, 0.02 and 0.14.
        b.PaintGlow(kWhite).Around(3, [&](int index) { b.Lump({0, 0.12f * index - 0.1f, 0.38f}, Vec3(0.045f), 0, 0); });
    });
}

}  // namespace

// The name and amount are captured by value, as the build function runs long after this call has
// returned.
Prefab PickupPrefab(std::string itemName, int amount) {
    return {itemName, [itemName, amount](Object& root) {
                AddBody(root);
                AddLooks(root, ItemMesh(itemName));
                root.Add<BoxCollider>(Vec3(kBodySize), Vec3(0, kBodySize / 2 + 0.02f, 0));
                root.Add<SphereCollider>(kMagnetRadius);

                PickupItem& pickup = root.Add<PickupItem>();
                pickup.itemData = AllItemsData::Load().GetItemByName(itemName);
                // An unknown name is only logged: the pickup is still made, with null itemData.
                if (!pickup.itemData) Log::Error("A pickup is made of the unknown item '{}'.", itemName);
                pickup.resourceAmount = amount;
                pickup.pullSpeed = 7;
                pickup.pickupDistance = 0.3f;
                pickup.numbersPro = GainNumbers(itemName);
                pickup.pickupEffectPrefab = effects::Sparkle();
            }};
}

// Differs from PickupPrefab in carrying an ItemScript and the resource tag, by which a collector
// can tell it from orbs and tools.
Prefab LootPrefab(std::string itemName, int count) {
    return {itemName, [itemName, count](Object& root) {
                ItemScript& loot = MakeLoose(root, tags::kResource, ItemMesh(itemName));
                loot.itemName = itemName;
                loot.count = count;
                loot.numbersPro = GainNumbers(itemName);
            }};
}

Prefab ExperienceOrbPrefab() {
    return {"ExperienceOrb",
            [](Object& root) { MakeLoose(root, tags::kExperience, OrbMesh()).itemName = "Experience"; }};
}

Prefab ToolUnlockPrefab(std::string toolName) {
    return {toolName, [toolName](Object& root) {
                ItemScript& tool =
                    MakeLoose(root, tags::kWeapon, ItemMesh(toolName == "Axe" ? "StoneAxe" : "StonePickaxe"));
                tool.itemType = ItemType::Weapon;
                tool.itemName = toolName;
                Instantiate(effects::Glitter(), root);
            }};
}

// A model and nothing more: no body, collider or script, so whoever makes one must also move and
// remove it.
Prefab GoodsPrefab(std::string itemName) {
    return {itemName, [itemName](Object& root) { root.Add<MeshRenderer>(ItemMesh(itemName)); }};
}

// Changes the collision table for the whole game, so it has to run before drops are made; AddHero
// calls it.
void SetUpDropLayers() {
    using namespace layers;
    for (int index = 0; index < 32; ++index) {
        const auto other = static_cast<Layer>(index);
        // The feet meet the ground and none of the other 31 layers, so drops neither pile on each
        // other nor block anyone.
        Physics::SetLayersCollide(kResourceCollider, other, other == kGround);
    }
    // The root's wide touch zone takes no part in landing, which is left to the foot, and drops do
    // not sense each other.
    for (Layer other : {kGround, kWater, kObstacle, kResourceNode, kResource}) {
        Physics::SetLayersCollide(kResource, other, false);
    }
}

}  // namespace tide
