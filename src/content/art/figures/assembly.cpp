/*
 * Puts a figure together in steps: a root with an animator, then a skinned body on its skeleton,
 * then aim and weapons hung from the bones. AssembleFigure runs BeginFigure and fills in `body`,
 * which BoneOf reads, so AddAim, Hold and HoldGun need an assembled figure; one that went through
 * BeginFigure alone has no bones to offer them.
 */
#include <string>
#include <utility>

#include "content/art/effects.h"
#include "content/art/figures/body.h"
#include "content/art/figures/item_models.h"
#include "engine/animation/aim_constraint.h"
#include "engine/animation/animator.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"

namespace tide {
namespace {

/// Degrees that a barrel points outward for each unit that it lies off the gun's middle.
constexpr float kFanOut = 90;

}  // namespace

void BeginFigure(Figure& figure, Object& parent, std::shared_ptr<const StateMachine> machine) {
    figure.root = parent.AddChild("Figure");
    figure.animator = figure.root->Add<Animator>();
    figure.animator->posesOnDemand = true;
    figure.animator->SetMachine(std::move(machine));
    figure.carryPoint = figure.root->AddChild("CarryPoint", {0, 0.95f, 0.45f});
}

void AssembleFigure(Figure& figure, Object& parent, MeshPtr mesh, std::shared_ptr<const StateMachine> machine,
                    const Physique& physique) {
    BeginFigure(figure, parent, std::move(machine));
    figure.body = figure.root->Add<SkinnedMeshRenderer>(std::move(mesh));
    figure.body->bones = BuildSkeleton(*figure.root, physique);
    figure.body->rootBone = figure.body->bones[kHips];
    figure.height = kPersonHeight;
    // The animator poses on demand, so the first pose is asked for here, once the bones exist.
    figure.animator->Pose();
}

Object& BoneOf(const Figure& figure, Joint joint) {
    return *figure.body->bones[joint];
}

AimConstraint& AddAim(const Figure& figure) {
    AimConstraint& aim = figure.root->Add<AimConstraint>();
    aim.bone = BoneOf(figure, kChest);
    aim.target = figure.root->AddChild("AimTarget", {0, 1.2f, 0});
    figure.animator->aim = aim;
    // The aim track drives `influence`; `weight` is a separate field, left for the caller to set.
    figure.animator->BindFloat(moves::kAimTrack,
                               [aim = Ref<AimConstraint>(aim)](float influence) { aim->influence = influence; });
    return aim;
}

HeldWeapon Hold(const Figure& figure, std::string_view itemName) {
    return {AddModel(BoneOf(figure, kRightHand), std::string(itemName), HeldMesh(itemName)).object()};
}

HeldWeapon HoldGun(const Figure& figure, std::string_view itemName, moves::Firearm firearm) {
    HeldWeapon weapon = Hold(figure, itemName);
    // These points hang from the root at the aimed grip, so the hand's motion does not carry them
    // along. The flash hangs from the model and does move with the hand; it takes the first
    // muzzle, so the item must have one.
    weapon.shootPoints = AddShootPoints(*figure.root, itemName, moves::AimedGrip(firearm));
    weapon.muzzleEffect = effects::Attach(effects::MuzzleFlash(), *weapon.model, MuzzlesOf(itemName).front());
    return weapon;
}

std::vector<Ref<Object>> AddShootPoints(Object& parent, std::string_view itemName, Vec3 grip) {
    std::vector<Ref<Object>> points;
    for (Vec3 muzzle : MuzzlesOf(itemName)) {
        Object& point = parent.AddChild("ShootPoint", grip + muzzle);
        // A muzzle 0.1 to the right turns its point by 9 degrees about the up axis; one at x = 0
        // points straight ahead.
        point.SetLocalRotation(AngleAxis(muzzle.x * kFanOut, kUp));
        points.emplace_back(point);
    }
    return points;
}

}  // namespace tide
