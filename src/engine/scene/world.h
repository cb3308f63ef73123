#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/object_index.h"

namespace tide {

/// The hooks that recur.
enum class Hook { Step, Frame, LateFrame };

/// Owns every object, and calls the components' hooks in their order. Only the engine talks to it.
class World {
public:
    static constexpr std::uint8_t Bit(Hook hook) { return 1 << static_cast<int>(hook); }

    std::vector<Object*> roots;
    ObjectIndex byName;
    ObjectIndex byTag;
    ComponentIndex byClass;
    int objectCount = 0;

    std::uint64_t NewId() { return ++lastId_; }

    void BeginWiring() { ++wiringDepth_; }
    void EndWiring();
    /// Calls whichever of `OnCreate`, `OnEnable` and `OnDisable` the components have come to be owed.
    void Settle(std::vector<Ref<Component>> components);
    void StartPending();
    /// Starts what is pending, then calls one hook on every live component that has it.
    void Run(Hook hook);

    void Doom(Object& object, float delay);
    void Doom(Component& component);
    void DestroyDoomed();
    /// Destroys what belongs to the current scene.
    void Unload();
    void DestroyEverything();

private:
    struct HookList {
        std::vector<Ref<Component>> components;
        bool sorted = true;
    };
    struct TimedDoom {
        Ref<Object> object;
        float time;
    };

    void Wake(std::vector<Ref<Component>> components);
    void List(Component& component);
    void DestroyNow(const std::vector<Ref<Object>>& objects, std::vector<Ref<Component>> components);

    std::uint64_t lastId_ = 0;
    int wiringDepth_ = 0;
    std::vector<Ref<Component>> toWake_;
    std::vector<Ref<Component>> toStart_;
    std::array<HookList, 3> hooks_;
    std::vector<Ref<Object>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<TimedDoom> timedDooms_;
};

}  // namespace tide
