#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace tide {

class Collider;
class Object;
struct Contact;

/// One behaviour of an `Object`. Override the hooks that you need; the others cost nothing.
class Component : public Tracked {
public:
    /// Among components due for the same hook, lower runs first; ties go by creation. Set it while wiring.
    int hookOrder = 0;

    /// Not yet known inside the constructor.
    Object& object() const { return *object_; }
    /// Rises with each component made, so it orders components the same way on every run.
    std::uint64_t Id() const { return id_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// True between `OnEnable` and `OnDisable`: enabled, on an active object.
    bool IsLive() const { return live_; }

    /// Runs `routine` up to its first wait. It ends early when this component dies or its object is deactivated,
    /// and does not start at all on an inactive object.
    RoutineHandle Start(Routine routine);
    /// Calls `action` after `seconds` of game time, on the same terms as a routine.
    RoutineHandle After(float seconds, std::function<void()> action);
    /// Stops every routine that was started on this component.
    void StopRoutines();

private:
    friend class Object;
    friend class World;
    friend class PhysicsWorld;

    /// Once, when the object is first active and its whole prefab or scene is wired; even if disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first step or frame, so that a creator can still set fields.
    virtual void OnStart() {}
    /// Every `Time::kStep` of game time.
    virtual void OnStep();
    virtual void OnFrame();
    /// After routines and animation, before the camera.
    virtual void OnLateFrame();
    virtual void OnDisable() {}
    /// Only when `OnCreate` has run.
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    /// When two solid colliders begin to touch.
    virtual void OnContact(const Contact& /*contact*/) {}

    /// When the object or one of its ancestors is moved, turned or scaled, for the first time since its world
    /// transform was last read. For engine services, which note it and must not move anything from here.
    virtual void OnMoved();

    Object* object_ = nullptr;
    std::uint64_t id_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool doomed_ = false;
    bool deafToMoves_ = false;      ///< Its `OnMoved` was seen to be the default.
    std::uint8_t unusedHooks_ = 0;  ///< The recurring hooks whose default was seen to run.
    std::uint8_t listedHooks_ = 0;
};

}  // namespace tide
