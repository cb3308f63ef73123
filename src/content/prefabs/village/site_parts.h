#pragma once

// What the village's buildings have in common.

#include <string>
#include <string_view>

#include "engine/render/mesh.h"
#include "engine/scene/object.h"
#include "game/economy/stores/store_script.h"

namespace tide {

class Animator;
class Buyzone;
class Image;
class Text;
struct Building_Scriptable;

namespace village {

/// From a building's origin to the middle of the pads in front of it.
inline constexpr Vec3 kPadPlace{0, 0, -3.1f};
inline constexpr Vec3 kFootprint{3.6f, 3, 2.5f};

/// Makes `root` spring from the ground on the trigger "Bought", and returns its child "Model", which is what springs.
Object& MakeRising(Object& root);
/// A rising building that shows `mesh` and keeps walkers off its footprint. Returns its "Model".
Object& MakeBuilding(Object& root, MeshPtr mesh, Vec3 footprint = kFootprint);
/// Adds the model of each upgrade, to be shown from its level on.
void AddLevels(Object& root, Building_Scriptable& building, MeshPtr (*meshOfLevel)(int));

/// Gives the animator's "Noise" events a sound of the catalogue, which is heard by a hero nearby.
void AddWorkNoise(Animator& animator, std::string_view sound);

struct Pad {
    Object& zone;
    Image& icon;
};
/// A marked square with a trigger zone, on which the player stands to be served.
Pad AddPad(Object& root, std::string name, std::string_view tag, Vec3 place, std::string icon, Color color);
/// A pad that opens a window.
StoreScript& AddStorePad(Object& root, StoreScript::StoreType type, std::string icon, Vec3 place = kPadPlace);
/// Gives a station the button that opens its building's upgrade.
void OfferUpgrade(StoreScript& station, Object& root, Building_Scriptable& building, std::string icon);

struct Counter {
    Image& icon;
    Text& text;
};
/// An icon and a number that float in the world.
Counter AddCounter(Object& parent, std::string name, Vec3 place, std::string icon);

/// The pad on which a building is paid for, with a sign at `signPlace` that lists what is missing.
Buyzone& MakeBuyZone(Object& zone, Building_Scriptable& building, std::string icon, Vec3 signPlace);

}  // namespace village
}  // namespace tide
