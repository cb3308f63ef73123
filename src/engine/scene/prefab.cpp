/*
 * Turns a prefab into an object in a fixed order: the root is created under its parent, then
 * placed, and only then filled by the prefab's build function, which can therefore rely on its
 * name and position.
 */
#include "engine/scene/prefab.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/scene/world.h"

namespace tide {
namespace {

Object& NewRoot(std::string name, Object* parent) {
    return parent ? parent->AddChild(std::move(name)) : Object::Create(std::move(name));
}

Object& Build(const Prefab& prefab, Object& root) {
    // The bare root is still returned, so callers get a valid reference even from an empty prefab.
    if (!prefab) {
        Log::Error("'{}' was made from an empty prefab.", root.Name());
        return root;
    }
    // Lasts until the return, so components added by build hold back their first hooks until the
    // object is complete.
    const Wiring wiring;
    prefab.build(root);
    return root;
}

}  // namespace

Wiring::Wiring() {
    Static<World>().BeginWiring();
}
Wiring::~Wiring() {
    Static<World>().EndWiring();
}

Object& Instantiate(const Prefab& prefab, Vec3 position, Quat rotation, Object* parent) {
    Object& root = NewRoot(prefab.name + "(Clone)", parent);
    // Position and rotation are in world space here even under a parent, unlike in Place.
    root.SetPosition(position);
    root.SetRotation(rotation);
    return Build(prefab, root);
}

Object& Instantiate(const Prefab& prefab, Object& parent) {
    return Build(prefab, parent.AddChild(prefab.name + "(Clone)"));
}

Object& Place(const Prefab& prefab, Vec3 localPosition, float heading, Object* parent) {
    Object& root = NewRoot(prefab.name, parent);
    root.SetLocalPosition(localPosition);
    root.SetLocalRotation(AngleAxis(heading, kUp));
    return Build(prefab, root);
}

}  // namespace tide
