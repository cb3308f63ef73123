#pragma once

// The doll that every person is dressed from. Each part is modelled about its own bone.

#include <memory>
#include <string_view>
#include <vector>

#include "content/art/figures/figures.h"
#include "content/art/figures/moves.h"
#include "content/art/figures/skeleton.h"
#include "content/art/palette.h"
#include "engine/render/mesh_builder.h"

namespace tide {

/// A level cut through a rounded solid.
struct Slice {
    float y;
    float halfWidth;
    float halfDepth;
    float z = 0;
};

/// A box with cut corners that passes through the slices, bottom to top. [16 a slice, less 4]
void Rounded(MeshBuilder& b, const std::vector<Slice>& slices);
/// A flat spot that faces forward, tilted anticlockwise as its wearer sees it: a rectangle for 4 sides, else an oval.
void Spot(MeshBuilder& b, Vec3 center, Vec2 halfSize, int sides = 4, float tilt = 0);
/// Models `part` on a bone of the right side, and mirrored on its twin.
void OnBothSides(MeshBuilder& b, Joint rightJoint, const MeshBuilder::Part& part);

struct Outfit {
    Color skin = palette::kSkin;
    Color shirt;
    Color sleeves = shirt;
    Color forearms = skin;
    Color hands = skin;
    Color belt = palette::kLeather;
    Color trousers;
    Color shins = trousers;
    Color shoes = palette::kWoodDark;
    float belly = 0;  ///< How much further out than a slim one's.
};

enum class Mood { Cheerful, Stern, Fierce };

/// Of the head and of the chest: how far forward their fronts are.
inline constexpr float kFaceFront = 0.28f;
inline constexpr float kChestFront = 0.175f;
inline constexpr Vec3 kEye{0.125f, 0.27f, kFaceFront + 0.004f};

/// Everything from the neck down.
void ModelBody(MeshBuilder& b, const Outfit& outfit);
/// A bald head with its face. This and what follows leave the builder on the head bone.
void ModelHead(MeshBuilder& b, Color skin, Color brows, Mood mood);
/// Hair around the back and the temples, as shows under a hat.
void ModelBackHair(MeshBuilder& b, Color color);
/// A close cover for the crown in the current paint: hair, a kerchief, a cap.
void ModelCrown(MeshBuilder& b, float height = 0.2f);
void ModelBeard(MeshBuilder& b, Color color, float length);

/// Gives `figure` a root below `parent` and an animator that poses on demand.
void BeginFigure(Figure& figure, Object& parent, std::shared_ptr<const StateMachine> machine);
/// The same with a two-legged skeleton inside `mesh`.
void AssembleFigure(Figure& figure, Object& parent, MeshPtr mesh, std::shared_ptr<const StateMachine> machine,
                    const Physique& physique = kPerson);
Object& BoneOf(const Figure& figure, Joint joint);
/// Adds an aim constraint, with a target, that works in the clips which take aim.
AimConstraint& AddAim(const Figure& figure);
/// Puts an item into the right hand.
HeldWeapon Hold(const Figure& figure, std::string_view itemName);
HeldWeapon HoldGun(const Figure& figure, std::string_view itemName, moves::Firearm firearm);
/// Adds a "ShootPoint" below `parent` for each barrel of a gun whose grip is at `grip`; several fan out.
std::vector<Ref<Object>> AddShootPoints(Object& parent, std::string_view itemName, Vec3 grip = {});

/// The machine that `Build` makes, made once and shared by every figure of its kind.
template <StateMachine (*Build)()>
std::shared_ptr<const StateMachine> SharedMachine() {
    static const auto kMachine = std::make_shared<const StateMachine>(Build());
    return kMachine;
}

}  // namespace tide
