/*
 * Turns the touches and overlaps of a step into calls on components. ReportTouch tells both sides
 * of a new contact, each from its own point of view. ReportOverlaps compares the pairs from
 * FindOverlaps with those of the step before, and tells of exits first, then of entries and stays.
 * Hooks may switch colliders off midway, so life is checked again between calls, and EndOverlaps
 * may edit the shared list of pairs while it is being refilled.
 */
#include <algorithm>

#include "engine/physics/contact.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"

namespace tide {
namespace {

bool IsInPlay(const Collider& collider) {
    return collider.IsLive() && !collider.object().IsDoomed();
}

// Colliders of one body do not trigger each other, and neither do two that both have no body,
// since null equals null. The same test keeps a collider from pairing with itself.
bool CanTrigger(const ColliderProxy& a, const ColliderProxy& b) {
    return (a.collider.IsTrigger() || b.collider.IsTrigger()) && a.body.Get() != b.body.Get();
}

Vec3 ApproachOf(const Collider& collider) {
    const RigidBody* body = collider.Proxy().body;
    return body ? BodyProxy::ApproachOf(*body) : Vec3();
}

}  // namespace

// Calls the live components on the collider's object, then those on its body's object. When both
// are the same object, it is visited once.
template <class Call>
void PhysicsWorld::ForEachListener(Collider& collider, Call call) {
    const auto visit = [&](const Object& object) {
        // By index, as a hook may add components.
        for (std::size_t i = 0; i < object.Components().size(); ++i) {
            if (Component& listener = *object.Components()[i]; listener.IsLive()) call(listener);
        }
    };
    visit(collider.object());
    const RigidBody* body = collider.Proxy().body;
    if (body && &body->object() != &collider.object()) visit(body->object());
}

void PhysicsWorld::Tell(Collider& receiver, TriggerHook hook, Collider& other) {
    ForEachListener(receiver, [&](Component& listener) { (listener.*hook)(other); });
}

void PhysicsWorld::ReportTouch(const Simulation::Touch& touch) {
    // A shot that is spent on its first contact has no second one.
    if (!IsInPlay(*touch.first) || !IsInPlay(*touch.second)) return;
    // If the first moves at 3 along x and the second at -2, the first is told -5 and the second 5.
    const Vec3 closing = ApproachOf(*touch.second) - ApproachOf(*touch.first);
    for (const Contact& contact : {Contact{*touch.first, *touch.second, touch.point, touch.normal, closing},
                                   Contact{*touch.second, *touch.first, touch.point, -touch.normal, -closing}}) {
        ForEachListener(contact.own, [&](Component& listener) { listener.OnContact(contact); });
    }
}

std::vector<PhysicsWorld::Overlap> PhysicsWorld::FindOverlaps() {
    // When neither side has changed, the pair overlaps as before and is kept without a new test.
    const auto isSettled = [](const Collider* collider) { return collider->IsLive() && !collider->Proxy().unchecked; };
    std::vector<Overlap> found;
    found.reserve(overlaps_.size());
    for (const Overlap& overlap : overlaps_) {
        if (isSettled(overlap.first) && isSettled(overlap.second)) found.push_back(overlap);
    }

    std::vector<ColliderProxy*> near;
    for (ColliderProxy* changed : unchecked_) {
        // Of two changed colliders, the later one finds the pair.
        changed->unchecked = false;
        near.clear();
        Gather(changed->solid->GetBounds(), ~ignoredLayers[static_cast<int>(changed->layer)], near);
        for (ColliderProxy* other : near) {
            if (other->unchecked || !CanTrigger(*changed, *other) || !changed->solid->Overlaps(*other->solid)) continue;
            Collider* first = &changed->collider;
            Collider* second = &other->collider;
            // The lower id goes first, so a pair has the same key whichever side found it.
            if (first->Id() > second->Id()) std::swap(first, second);
            found.push_back({{first->Id(), second->Id()}, first, second});
        }
    }
    unchecked_.clear();
    std::ranges::sort(found, {}, &Overlap::ids);
    return found;
}

void PhysicsWorld::ReportOverlaps() {
    const auto tellBoth = [](const Overlap& overlap, TriggerHook hook) {
        Tell(*overlap.first, hook, *overlap.second);
        Tell(*overlap.second, hook, *overlap.first);
    };
    // Binary search needs both lists in order of ids. The old list is in order because it was
    // filled from a sorted one, and erasing keeps the order.
    const auto isAmong = [](const std::vector<Overlap>& list, const Overlap& overlap) {
        return std::ranges::binary_search(list, overlap.ids, {}, &Overlap::ids);
    };

    const std::vector<Overlap> now = FindOverlaps();
    const std::vector<Overlap> before = std::exchange(overlaps_, {});
    overlaps_.reserve(now.size());
    // Exits come first, so that stepping from one zone into the next ends inside the second.
    for (const Overlap& overlap : before) {
        if (!isAmong(now, overlap)) tellBoth(overlap, &Component::OnTriggerExit);
    }
    for (const Overlap& overlap : now) {
        const auto bothLive = [&] { return overlap.first->IsLive() && overlap.second->IsLive(); };
        if (!isAmong(before, overlap)) {
            // A hook called earlier in this loop may have switched one side off. Such a pair is
            // not recorded, so it gets no exit either.
            if (!bothLive()) continue;
            tellBoth(overlap, &Component::OnTriggerEnter);
        }
        // Recorded before the stay hooks run, so that EndOverlaps finds the pair if one of them
        // ends it.
        overlaps_.push_back(overlap);
        if (bothLive()) tellBoth(overlap, &Component::OnTriggerStay);
    }
}

// Pairs are taken off the list before any hook runs, so no hook can disturb the erasing and the
// next step does not report the same exits again. Only the other side is told.
void PhysicsWorld::EndOverlaps(Collider& collider) {
    std::vector<Collider*> others;
    std::erase_if(overlaps_, [&](const Overlap& overlap) {
        if (overlap.first != &collider && overlap.second != &collider) return false;
        others.push_back(overlap.first == &collider ? overlap.second : overlap.first);
        return true;
    });
    for (Collider* other : others) {
        if (!other->object().IsDoomed()) Tell(*other, &Component::OnTriggerExit, collider);
    }
}

}  // namespace tide
