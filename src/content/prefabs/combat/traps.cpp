/*
 * Builds the two floor traps. Each prefab adds its models and describes its strike as a clip, then
 * `BuildTrap` adds what they share: the trigger, the `TrapScript`, the animator and a puff of
 * dust. A clip finds its targets by name, so the names given to `AddModel` and to the clip must
 * agree.
 */
#include "content/art/combat/fixture_models.h"
#include "content/art/effects.h"
#include "content/prefabs/combat/fixtures.h"
#include "engine/animation/animator.h"
#include "engine/feedback/feedback_player.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/core/data/tags.h"
#include "game/core/interface/feedbacks_controller.h"
#include "game/player/fixtures/trap_script.h"

namespace tide {
namespace {

/// `width` is that of the zone, which is narrower than the model so that a brush past it does not count.
void BuildTrap(Object& root, TrapScript::TrapType type, int damage, float width, Clip strike) {
    StateMachine machine;
    machine.Add("Set");
    machine.Add("Strike", std::move(strike));
    // An activation during a strike begins it anew. No transition leads back to "Set", so a trap
    // rests in the pose in which its clip ends.
    machine.FromAny("Strike").On("Activate").Restart().Fade(0);

    root.SetLayer(layers::kZone);
    root.Add<BoxCollider>(Vec3(width, 1, width), kUp * 0.5f).SetTrigger();
    TrapScript& trap = root.Add<TrapScript>();
    trap.trapType = type;
    trap.trapDamage = damage;
    trap.trapAnimator = root.Add<Animator>(std::move(machine));

    FeedbackPlayer& dust = root.Add<FeedbackPlayer>();
    dust.steps = {[&root] { Instantiate(effects::Dust(), root.Position()); }};
    trap.feedBackName = "Dust";
    trap.feedBacks = root.Add<FeedBacks_Controller>();
    trap.feedBacks->feedBacks = {{trap.feedBackName, dust}};
}

}  // namespace

Prefab SpikeTrapPrefab(int damage) {
    const auto build = [damage](Object& root) {
        constexpr Vec3 kRaised{0, 0.6f, 0};
        AddModel(root, "Plate", SpikePlateMesh()).castsShadow = false;
        AddModel(root, "Spikes", SpikesMesh()).castsShadow = false;
        Clip stab(0.75f);
        // Up in 0.06 seconds, held until 0.35 and down again by 0.75. It must end at zero, or the
        // spikes would stay out between strikes.
        stab.Position("Spikes", {{0, {}}, {0.06f, kRaised, Ease::Out}, {0.35f, kRaised}, {0.75f, {}}});
        BuildTrap(root, TrapScript::TrapType::Continously, damage, 1.2f, std::move(stab));
    };
    return {"SpikeTrap", build};
}

Prefab SnareTrapPrefab(int damage) {
    const auto build = [damage](Object& root) {
        AddModel(root, "Pan", SnarePanMesh());
        Clip snap(0.12f);
        for (const auto& [name, heading] : {std::pair{"LeftJaw", 180.0f}, {"RightJaw", 0.0f}}) {
            // Both jaws use one mesh and one clip rotation. The half turn of the left hinge makes
            // the same 78 degrees swing the opposite way; it cannot sit on the jaw, whose rotation
            // the clip sets.
            Object& hinge = root.AddChild("Hinge", kUp * 0.08f);
            hinge.SetLocalRotation(Euler(0, heading, 0));
            AddModel(hinge, name, SnareJawMesh());
            snap.Rotation(name, {{0, {}}, {0.12f, {0, 0, 78}, Ease::In}});
        }
        BuildTrap(root, TrapScript::TrapType::OneTime, damage, 0.7f, std::move(snap));
    };
    return {"SnareTrap", build};
}

}  // namespace tide
