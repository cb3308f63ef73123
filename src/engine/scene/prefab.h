#pragma once

#include <functional>
#include <string>

#include "engine/scene/object.h"

namespace tide {

/// While one of these exists, new and newly active components hold back their first hooks, so that they wake up
/// to a finished object. Prefabs and scenes are built inside one.
class Wiring {
public:
    Wiring();
    Wiring(const Wiring&) = delete;
    Wiring& operator=(const Wiring&) = delete;
    ~Wiring();
};

/// A recipe for an object: `build` fills a root that is already named, parented and placed.
struct Prefab {
    std::string name;
    std::function<void(Object& root)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

/// Makes a copy, named with "(Clone)" appended, at a place in the world.
Object& Instantiate(const Prefab& prefab, Vec3 position = {}, Quat rotation = {}, Object* parent = nullptr);
/// Makes a copy as the last child of `parent`, at its origin.
Object& Instantiate(const Prefab& prefab, Object& parent);
/// Lays a prefab out as part of a scene or of another prefab: it keeps its plain name, and faces `heading` degrees.
Object& Place(const Prefab& prefab, Vec3 localPosition, float heading = 0, Object* parent = nullptr);

}  // namespace tide
