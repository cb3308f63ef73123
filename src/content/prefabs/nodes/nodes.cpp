/*
 * Makes the prefabs of trees, apple trees, mines and hiding bushes. The first three pass a
 * NodeShape to MakeNode, which builds the zone, the body for blows, the empty model and the dial
 * around a ResourceScript; each prefab then adds its stages and particles. The bush takes no part
 * in this and is only a tagged zone with a model.
 */
#include "content/prefabs/nodes/nodes.h"

#include "content/art/effects.h"
#include "content/art/nature/node_models.h"
#include "content/art/palette.h"
#include "content/prefabs/pickups/drops.h"
#include "content/windows/kit/kit.h"
#include "engine/feedback/feedback_player.h"
#include "engine/navigation/nav_source.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/storage/enum_names.h"
#include "game/core/data/tags.h"
#include "game/economy/nodes/resource_script.h"

namespace tide {
namespace {

// The measurements and yield by which one kind of node differs from another.
struct NodeShape {
    std::string_view tag;
    ResourceType yield;
    float radius;     ///< Of the trunk or the rock.
    float barHeight;  ///< Of the regrowth dial.
};

/// A dial around a picture of what is growing back.
void AddRegrowthDial(ResourceScript& node, float height) {
    Object& dial = AddWorldCanvas(node.object(), "Regrowth", {}, {38, 38});
    AddImage(dial, "Rim", Filling(), DiscSprite(), palette::kInk.WithAlpha(0.85f));
    // The images lie over each other in the order they are added. The face is inset by 6.5 and the
    // fill by 2.5, so only a ring 4 wide is seen of the fill.
    node.regenImage = AddImage(dial, "Fill", Filling(2.5f), DiscSprite(), palette::kLeafLight);
    node.regenImage->fill = ImageFill::Radial;
    AddImage(dial, "Face", Filling(6.5f), DiscSprite(), palette::kPanel);
    AddIcon(dial, std::string(EnumName(node.resourceType)), Filling(7.5f));
    node.regenImageRoot = dial;
    node.canvasOffset = {0, height, 0};
}

/// The root is the zone in which the player works it; its "Body" is what his blows find. Models go under "Model".
ResourceScript& MakeNode(Object& root, const NodeShape& shape) {
    constexpr float kWorkingReach = 0.85f;
    root.SetTag(shape.tag);
    root.SetLayer(layers::kZone);
    // The zone reaches past the trunk by the working reach: 0.45 + 0.85 = 1.3 for a tree, 0.7 +
    // 0.85 = 1.55 for a mine. The obstacle below has the bare radius, so that the player can walk
    // into the zone.
    root.Add<SphereCollider>(shape.radius + kWorkingReach, Vec3(0, 0.5f, 0)).SetTrigger();
    root.Add<NavObstacle>(shape.radius);

    Object& body = root.AddChild("Body");
    // The tag is repeated on the body, as a blow finds this object and not the root.
    body.SetTag(shape.tag);
    body.SetLayer(layers::kResourceNode);
    body.Add<CapsuleCollider>(shape.radius, 3, Vec3(0, 1, 0)).SetTrigger();

    Object& model = root.AddChild("Model");
    // The punch sits on the model, so a blow squashes what is seen and leaves the colliders of the
    // root and body as they are.
    model.Add<FeedbackPlayer>().steps = {feedback::ScalePunch{.strength = 0.16f, .seconds = 0.35f, .squash = true}};

    ResourceScript& node = root.Add<ResourceScript>();
    node.resourceType = shape.yield;
    // The name of the enum value doubles as the item's name, so each yield needs an item called
    // the same.
    node.resourcePrefab = PickupPrefab(std::string(EnumName(shape.yield)));
    node.resourceTransforms = root.AddChild("LootPoint", {0, 1, 0});
    node.hitMaterial = Material::Flash();
    AddRegrowthDial(node, shape.barHeight);
    return node;
}

// Works only on a node from MakeNode, which creates the child found here.
Object& ModelOf(const ResourceScript& node) {
    return *node.object().FindChild("Model");
}

// Adds one piece that the node counts. The count, objectParts and meshRenderer grow together, so
// one index fits both lists; a piece added by AddModel alone stays out of all three.
Object& AddStage(ResourceScript& node, MeshPtr mesh, Vec3 position = {}) {
    MeshRenderer& stage = AddModel(ModelOf(node), fmt::format("Stage{}", node.parts++), std::move(mesh), position);
    node.objectParts.push_back(stage.object());
    node.meshRenderer.push_back(stage);
    return stage.object();
}

void AddChips(ResourceScript& node, Color color, float height) {
    node.particles.push_back(effects::Attach(effects::Chips(color), node.object(), {0, height, 0}));
}

}  // namespace

Prefab TreePrefab(Prefab loot) {
    return {"Tree", [loot](Object& root) {
                ResourceScript& node = MakeNode(root, {tags::kTree, ResourceType::Wood, 0.45f, 2.9f});
                // An empty prefab tests as false and leaves the pickup that MakeNode chose.
                if (loot) node.resourcePrefab = loot;
                // The stages are whole trees in different states, so only the first is shown.
                // Apples and rocks are separate pieces and all start visible.
                for (int stage = 0; stage < kTreeStages; ++stage) AddStage(node, TreeMesh(stage)).SetActive(stage == 0);
                AddChips(node, palette::kWoodLight, 0.7f);
                AddChips(node, palette::kGold, 1.5f);
            }};
}

Prefab AppleTreePrefab() {
    return {"AppleTree", [](Object& root) {
                ResourceScript& node = MakeNode(root, {tags::kFruitTree, ResourceType::Apple, 0.45f, 3.9f});
                // The tree itself is not a stage, so the apples alone are counted as parts.
                AddModel(ModelOf(node), "Tree", AppleTreeMesh());
                for (int apple = 0; apple < kApplesPerTree; ++apple) {
                    AddStage(node, HangingAppleMesh(), ApplePosition(apple));
                }
                // Apples fall clear of the crown, on the side where they hang.
                node.resourceTransforms->SetLocalPosition({0.3f, 1.4f, -0.8f});
                AddChips(node, palette::kLeafLight, 2.6f);
            }};
}

Prefab MinePrefab(ResourceType ore) {
    return {fmt::format("{}Mine", EnumName(ore)), [ore](Object& root) {
                ResourceScript& node = MakeNode(root, {tags::kMine, ore, 0.7f, 2.2f});
                // The bed hangs on the root and not under "Model", so it neither shakes with the
                // blows nor counts as a rock.
                AddModel(root, "Bed", MineBedMesh(ore)).castsShadow = false;
                for (int rock = 0; rock < kMineRocks; ++rock) AddStage(node, MineRockMesh(ore, rock));
                AddChips(node, OreColor(ore), 0.8f);
                node.particles.push_back(effects::Attach(effects::HitSparks(), root, {0, 0.9f, 0}));
            }};
}

// It has no obstacle and no solid body, as the player must be able to walk right into it.
Prefab HidingBushPrefab() {
    return {"HidingBush", [](Object& root) {
                root.SetTag(tags::kHideable);
                root.SetLayer(layers::kZone);
                root.Add<SphereCollider>(0.8f, Vec3(0, 0.5f, 0)).SetTrigger();
                AddModel(root, "Model", HidingBushMesh());
            }};
}

}  // namespace tide
