/*
 * Drives a worker that fells trees and carries the wood to a container. Work steps a state
 * machine: walk to the nearest tree, chop, walk to the container, unload, and wait nearby while it
 * is full. Chopping itself happens outside that loop, in ChopTheTree, which takes one part of the
 * tree per call and decides when to leave. Separately, drops that touch the worker fly into it and
 * vanish without adding to its load.
 */
#include "game/economy/lumberjack/lumber_jack.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "game/core/common/gait.h"
#include "game/core/common/goods_flight.h"
#include "game/core/data/tags.h"
#include "game/economy/lumberjack/resource_container.h"
#include "game/economy/nodes/resource_script.h"
#include "game/economy/pickups/item_script.h"

namespace tide {
namespace {

// Compared with squared distances, so the reach is about 17.3 units.
constexpr float kSquaredSearchRadius = 300;
constexpr int kLogsShown = 5;

}  // namespace

Routine LumberJack::Work() {
    co_await WaitSeconds(2);
    // The list is taken once, after the opening delay.
    trees = resourceContainer->resources;
    CheckForWoods();
    // One step each 0.2 seconds, for as long as the container exists.
    for (; resourceContainer; co_await WaitSeconds(0.2f)) {
        switch (state) {
            case LumberJackState::Collecting: Collect(); break;
            case LumberJackState::Waiting: Wait(); break;
            case LumberJackState::GoingTo:
                if (HasArrived()) state = LumberJackState::Collecting;
                break;
            case LumberJackState::Throwing:
                // Awaited, so no other step runs until the load is delivered and the next state is
                // chosen.
                if (HasArrived()) co_await ThrowingToContainer(kLogsShown);
                break;
        }
    }
}

// With no tree at hand this searches again at every step, which is how the worker notices new
// growth. A tree that was used up before the worker reached it sends it on to another.
void LumberJack::Collect() {
    if (!currentTree) return CheckForWoods();
    if (!HasArrived()) return;
    if (currentTree->parts <= 0) {
        StopNavmesh();
        CheckForWoods();
    } else if (!chopping) {
        StopNavmesh();
        ChoppingTree();
    }
}

void LumberJack::Wait() {
    // Halts once on arrival; the room is looked at from the next step on. A worker still on its
    // way checks at once and may turn back early.
    if (HasArrived() && !navMeshAgent->IsStopped()) return StopNavmesh();
    if (!resourceContainer->HasRoom()) return;
    // Set before the search, so that if no tree is found Collect keeps trying.
    state = LumberJackState::Collecting;
    CheckForWoods();
}

// Picks the nearest tree that still has parts. When there is none the state stays as it was, so
// callers set a state that will lead to another search.
void LumberJack::CheckForWoods() {
    chopping = false;
    currentTree = nullptr;
    float best = kSquaredSearchRadius;
    for (ResourceScript* tree : trees) {
        if (!tree || tree->parts <= 0) continue;
        if (const float distance = SqrDistance(tree->object().Position(), object().Position()); distance < best) {
            best = distance;
            currentTree = tree;
        }
    }
    if (!currentTree) return;
    state = LumberJackState::GoingTo;
    GoToTree(currentTree->object().Position());
}

void LumberJack::ChopTheTree() {
    if (!chopping || !currentTree || currentTree->parts <= 0) return;
    currentTree->ChopTheTree("Lumberjack");
    ++collectedResource;

    // Leaves when its own load is full or would fill the container: with 18 of 20 stored, it goes
    // after 2 logs even if it could carry more.
    if (collectedResource >= maxCapacity ||
        resourceContainer->collectedResource + collectedResource >= resourceContainer->capacity) {
        StopNavmesh();
        state = LumberJackState::Throwing;
        GoToContainer();
    } else if (currentTree->parts <= 0) {
        StopNavmesh();
        state = LumberJackState::GoingTo;
        CheckForWoods();
    }
}

// The logs are for show: with 3 carried, five still fly, about half a second in all, and the
// container gains 3.
Routine LumberJack::ThrowingToContainer(int count) {
    StopNavmesh();
    for (; count > 0; --count) {
        Start(ThrowResourceWithSpawn());
        co_await WaitSeconds(0.1f);
    }
    // The exchange empties the worker's load in the same step, so it cannot be counted twice.
    resourceContainer->collectedResource += std::exchange(collectedResource, 0);
    animator->SetBool("Carrying", false);

    if (resourceContainer->HasRoom()) {
        state = LumberJackState::Collecting;
        CheckForWoods();
    } else {
        state = LumberJackState::Waiting;
        GoToWaiting();
    }
}

Routine LumberJack::ThrowResourceWithSpawn() {
    const Ref<Object> log = Instantiate(resourcePrefab, resourceContainer->object().Position());
    co_await FlyInto(log, resourceContainer->object());
    Destroy(log.Get());
}

void LumberJack::OnTriggerEnter(Collider& other) {
    if (!other.object().HasTag(tags::kResource)) return;
    if (auto* drop = other.object().Get<ItemScript>(); drop && !drop->collected) Start(Swallow(drop));
}

Routine LumberJack::Swallow(Ref<ItemScript> drop) {
    // Marked before the flight, so that touching the same drop again does not start a second one.
    drop->MarkCollected();
    co_await FlyInto(drop->object(), object());
    // The drop may have been destroyed during the flight, hence the second test.
    if (drop) drop->DestroyItem();
}

void LumberJack::GoToTree(Vec3 treePos) {
    WalkTo(treePos);
}

void LumberJack::GoToContainer() {
    // Stops ChopTheTree from taking more wood on the way.
    chopping = false;
    animator->SetBool("Carrying", true);
    WalkTo(resourceContainer->object().Position());
}

void LumberJack::GoToWaiting() {
    WalkTo(resourceContainer->waitingTransform->Position());
}

void LumberJack::WalkTo(Vec3 destination) {
    navMeshAgent->SetDestination(destination);
    Walk(*navMeshAgent, *animator, "Walk");
}

void LumberJack::StopNavmesh() {
    Halt(*navMeshAgent, *animator);
}

// The flag is what lets ChopTheTree work; CheckForWoods and GoToContainer take it back.
void LumberJack::ChoppingTree() {
    chopping = true;
    if (currentTree) object().SetRotation(LookRotation(Flat(currentTree->object().Position() - object().Position())));
    SwitchTo(*animator, "Chop");
}

bool LumberJack::HasArrived() const {
    return navMeshAgent->RemainingDistance() < 1;
}

}  // namespace tide
