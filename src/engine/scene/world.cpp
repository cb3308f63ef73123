/*
 * Carries components through their hooks, and objects to their deletion, by way of queues. Settle
 * disables and then wakes, or holds the waking back while wiring is open; Wake creates and
 * enables, then leaves components to StartPending, which starts them and lists them for Run. Doom
 * marks and queues, and DestroyDoomed does the deleting. The flag that records a hook changes
 * before the hook is called, so a nested pass does not call it again.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <utility>

#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/scene/routine_scheduler.h"

namespace tide {
namespace {

bool ShouldBeLive(const Component& component) {
    return component.IsEnabled() && component.object().IsActive();
}

/// Also drops the ones that are gone.
void SortInHookOrder(std::vector<Ref<Component>>& components) {
    std::erase_if(components, [](const Ref<Component>& component) { return !component; });
    // The id settles equal hook orders, since the sort is not stable: (0, 7) comes before (0, 9),
    // and both before (1, 2).
    std::ranges::sort(components, {}, [](const Ref<Component>& c) { return std::pair(c->hookOrder, c->Id()); });
}

}  // namespace

void World::EndWiring() {
    // Only the end of the outermost scope wakes anything.
    if (--wiringDepth_ == 0) Wake(std::exchange(toWake_, {}));
}

void World::Settle(std::vector<Ref<Component>> components) {
    SortInHookOrder(components);
    for (Component* component : components) {
        if (!component->live_ || ShouldBeLive(*component)) continue;
        component->live_ = false;
        component->OnDisable();
    }
    // Open wiring holds back only the waking; the disabling above has already happened.
    if (wiringDepth_ > 0) {
        toWake_.insert(toWake_.end(), components.begin(), components.end());
    } else {
        Wake(std::move(components));
    }
}

void World::Wake(std::vector<Ref<Component>> components) {
    SortInHookOrder(components);
    for (Component* component : components) {
        if (component->created_ || !component->object().IsActive()) continue;
        component->created_ = true;
        component->OnCreate();
    }
    // A second loop, so that OnEnable finds the whole batch past OnCreate. The state is tested
    // again because an OnCreate may have switched components off.
    for (Component* component : components) {
        if (component->live_ || !component->created_ || !ShouldBeLive(*component)) continue;
        component->live_ = true;
        toStart_.emplace_back(component);
        component->OnEnable();
    }
}

void World::StartPending() {
    // An OnStart may enable further components, which are then started in the same call.
    while (!toStart_.empty()) {
        std::vector<Ref<Component>> batch = std::exchange(toStart_, {});
        SortInHookOrder(batch);
        for (Component* component : batch) {
            if (!component->live_ || component->doomed_ || component->object().IsDoomed()) continue;
            // A component that was disabled and enabled again comes through here twice. OnStart
            // runs once, but listing is repeated because Run may have dropped it meanwhile.
            if (!std::exchange(component->started_, true)) component->OnStart();
            List(*component);
        }
    }
}

void World::List(Component& component) {
    for (Hook hook : {Hook::Step, Hook::Frame, Hook::LateFrame}) {
        // Skips hooks that are unused or already listed: with unusedHooks_ at 1 and listedHooks_
        // at 0, Step is passed over and the other two are listed.
        if ((component.unusedHooks_ | component.listedHooks_) & Bit(hook)) continue;
        component.listedHooks_ |= Bit(hook);
        HookList& list = hooks_[static_cast<int>(hook)];
        list.components.emplace_back(component);
        list.sorted = false;
    }
}

void World::Run(Hook hook) {
    StartPending();
    HookList& list = hooks_[static_cast<int>(hook)];
    if (!std::exchange(list.sorted, true)) SortInHookOrder(list.components);

    // Only StartPending adds to the list, so it holds still while the hooks run.
    for (Component* component : list.components) {
        // Tested at the moment of the call, as an earlier hook in this pass may have disabled the
        // component.
        if (!component || !component->live_) continue;
        switch (hook) {
            case Hook::Step: component->OnStep(); break;
            case Hook::Frame: component->OnFrame(); break;
            case Hook::LateFrame: component->OnLateFrame(); break;
        }
    }
    // Removal waits until the loop is over. Clearing the bit lets List add the component again
    // once it is re-enabled.
    std::erase_if(list.components, [hook](Component* component) {
        if (!component) return true;
        if (component->live_ && !(component->unusedHooks_ & Bit(hook))) return false;
        component->listedHooks_ &= ~Bit(hook);
        return true;
    });
}

void World::Doom(Object& object, float delay) {
    if (delay > 0) {
        timedDooms_.push_back({object, Time::Now() + delay});
    } else if (!std::exchange(object.doomed_, true)) {
        doomedObjects_.emplace_back(object);
    }
}

void World::Doom(Component& component) {
    if (!std::exchange(component.doomed_, true)) doomedComponents_.emplace_back(component);
}

void World::DestroyDoomed() {
    std::erase_if(timedDooms_, [this, now = Time::Now()](const TimedDoom& timed) {
        if (timed.object && timed.time <= now) Doom(*timed.object, 0);
        // Drops entries that just fell due, along with those whose object is gone or was doomed in
        // another way.
        return !timed.object || timed.object->doomed_;
    });
    // The last hooks of the doomed may doom others.
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        const std::vector<Ref<Object>> objects = std::exchange(doomedObjects_, {});
        DestroyNow(objects, std::exchange(doomedComponents_, {}));
    }
}

// All are disabled, then all are told, then all are deleted: those that die together can still reach each other.
void World::DestroyNow(const std::vector<Ref<Object>>& objects, std::vector<Ref<Component>> components) {
    for (Component* component : components) {
        if (component) component->SetEnabled(false);
    }
    for (Object* object : objects) {
        if (!object) continue;
        object->dying_ = true;
        object->RefreshActive();
    }

    for (const Object* object : objects) {
        if (!object) continue;
        for (Component* component : object->ComponentsInChildren(Among::All)) components.emplace_back(component);
    }
    SortInHookOrder(components);
    for (Component* component : components) {
        // A component may be listed twice, once for itself and once through its object. Clearing
        // the flag makes OnDestroy run once, and not at all if OnCreate never ran.
        if (std::exchange(component->created_, false)) component->OnDestroy();
    }
    // Dead routines are freed while the objects still exist, so what they hold can still reach
    // them. For this reason no routine may be running here.
    Static<RoutineScheduler>().DropEnded();

    for (const Ref<Component>& component : components) {
        // Only components doomed by themselves are deleted here. A repeated entry reads as null
        // after the first deletion.
        if (!component || !component->doomed_) continue;
        std::erase(component->object().components_, component.Get());
        component->object().deafComponents_ = 0;
        byClass.Remove(*component);
        delete component.Get();
    }
    for (Object* object : objects) delete object;
}

void World::Unload() {
    for (Object* root : roots) {
        // Without a delay Doom only marks and queues, so `roots` does not change under this loop.
        if (!root->persistent_) Doom(*root, 0);
    }
    DestroyDoomed();
}

void World::DestroyEverything() {
    // Last hooks may create new roots, so this repeats until none are left; persistent ones go
    // too.
    while (!roots.empty()) {
        for (Object* root : roots) Doom(*root, 0);
        DestroyDoomed();
    }
}

}  // namespace tide
