/*
 * Makes obstacles that are worn down in stages, with a model and a drop for each entry of `drops`.
 * The build function fills the lists of a GridObjectScript in step, so index i means the same
 * stage in each of them. The trigger, the outline and the pointer are all made switched off, which
 * leaves a new obstacle as a mere hindrance to walkers until they are enabled.
 */
#include <fmt/core.h>

#include "content/art/effects.h"
#include "content/art/palette.h"
#include "content/prefabs/pickups/drops.h"
#include "content/prefabs/village/buildings.h"
#include "engine/animation/animator.h"
#include "engine/feedback/feedback_player.h"
#include "engine/navigation/nav_source.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/core/data/tags.h"
#include "game/economy/grid/grid_object_script.h"

namespace tide::village {
namespace {

constexpr float kRadius = 0.8f;
constexpr float kReach =
    1.1f;  // Past the walking footprint, so that a hero who stops a step short of a bramble still works it.

Object& AddPointer(Object& root) {
    Object& pointer = root.AddChild("Pointer", kUp * 2.2f);
    AddModel(pointer, "Arrow", PointerMesh()).castsShadow = false;
    StateMachine machine;
    // The bob moves the arrow inside the pointer, so the pointer's own transform stays free.
    machine.Add("Bob", Clip(0.8f).Loop().Position("Arrow", {{0, {}}, {0.4f, kUp * 0.35f}, {0.8f, {}}}));
    pointer.Add<Animator>(std::move(machine)).posesOnDemand = true;
    pointer.SetActive(false);
    return pointer;
}

}  // namespace

Prefab ObstaclePrefab(ObstacleKind kind, std::vector<std::string> drops) {
    // Both values are captured by copy, because the prefab is built after this function has
    // returned.
    return {"Obstacle", [kind, drops](Object& root) {
                root.SetLayer(layers::kZone);
                root.Add<NavObstacle>(kRadius);
                // The trigger's radius is 0.8 + 1.1 = 1.9, well beyond the 0.8 that blocks the
                // way.
                Collider& reach = root.Add<SphereCollider>(kRadius + kReach, kUp * 0.5f);
                reach.SetTrigger();
                reach.SetEnabled(false);
                root.Add<Outline>().SetEnabled(false);

                GridObjectScript& obstacle = root.Add<GridObjectScript>();
                obstacle.objectType = Scripted::Scripted;
                Object& model = root.AddChild("Model");
                const int stages = static_cast<int>(drops.size());
                for (int stage = 0; stage < stages; ++stage) {
                    // Three drops give sizes of 1, 0.67 and 0.33, so the last stage is still
                    // visible. The cast keeps the division from rounding down to 0.
                    const MeshPtr mesh = ObstacleMesh(kind, 1 - static_cast<float>(stage) / stages);
                    Renderer& renderer = AddModel(model, fmt::format("Stage{}", stage), mesh);
                    // Only the first stage shows at the start.
                    renderer.object().SetActive(stage == 0);
                    obstacle.objectParts.emplace_back(renderer.object());
                    obstacle.meshRenderer.emplace_back(renderer);
                    obstacle.objectsToDrop.objectPrefab.push_back(PickupPrefab(drops[stage]));
                }
                obstacle.pointer = AddPointer(root);

                const Color chips = kind == ObstacleKind::Boulders ? palette::kStone : palette::kWoodLight;
                root.Add<FeedbackPlayer>().steps = {
                    feedback::ScalePunch{.target = model, .squash = true},
                    feedback::Action([&root, chips] { Instantiate(effects::Chips(chips), root.Position() + kUp); })};
            }};
}

}  // namespace tide::village
