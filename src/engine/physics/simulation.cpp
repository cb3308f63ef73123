#include "engine/physics/simulation.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace tide {
namespace {

/// Colliders nearer than this count as touching.
constexpr float kTouchGap = 0.02f;

/// The collider that an object of the simulation, or one child of its shape, stands for.
Collider* ColliderOf(const btCollisionObject& object, int child = 0) {
    // The user pointer has two meanings: a fixture's is its Collider, a rigid body's is its
    // BodyProxy. The cast must match the kind of object.
    if (!btRigidBody::upcast(&object)) return static_cast<Collider*>(object.getUserPointer());
    const auto& parts = static_cast<const BodyProxy*>(object.getUserPointer())->parts;
    if (parts.empty()) return nullptr;
    // Bullet gives -1 as the index when the shape has no children, and the first part then stands
    // for the body.
    return parts[child >= 0 && child < std::ssize(parts) ? child : 0];
}

// Looks one way only, from a part of a dynamic body to what that body ignores, so CanCollide asks
// it for both orders.
bool PassesThrough(const Collider& mover, const Collider& other) {
    const RigidBody* body = mover.Proxy().partOf;
    return body && body->ignored && other.object().IsWithin(*body->ignored);
}

bool CanCollide(const btCollisionObject& first, const btCollisionObject& second) {
    // Two fixtures have nothing to move, so one side must be a rigid body.
    if (!btRigidBody::upcast(&first) && !btRigidBody::upcast(&second)) return false;
    const Collider* a = ColliderOf(first);
    const Collider* b = ColliderOf(second);
    return a && b && Physics::LayersCollide(a->Proxy().layer, b->Proxy().layer) && !PassesThrough(*a, *b) &&
           !PassesThrough(*b, *a);
}

const btCollisionObject& ObjectOf(const btBroadphaseProxy* proxy) {
    return *static_cast<const btCollisionObject*>(proxy->m_clientObject);
}

struct PairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        return CanCollide(ObjectOf(first), ObjectOf(second));
    }
};

/// Bullet's tree without its rebalancing, which goes by addresses and so would make two runs differ.
struct RepeatableBroadphase final : btDbvtBroadphase {
    // Returning true makes the pair cache drop the pair, here when the two leaves no longer meet.
    struct Parted final : btOverlapCallback {
        bool processOverlap(btBroadphasePair& pair) override {
            return !Intersect(static_cast<btDbvtProxy*>(pair.m_pProxy0)->leaf->volume,
                              static_cast<btDbvtProxy*>(pair.m_pProxy1)->leaf->volume);
        }
    };

    // Only removes pairs. New ones are found by the broadphase when a box is added or moved.
    void calculateOverlappingPairs(btDispatcher* dispatcher) override {
        Parted parted;
        m_paircache->processAllOverlappingPairs(&parted, dispatcher);
    }
};

// Bullet sets these pools aside whole at the start and goes to the heap when one is full.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

}  // namespace

// The order of the members matters: each is built after those it uses, and the world, which uses
// the others, is destroyed first.
struct Simulation::Bullet {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    PairFilter filter;
    RepeatableBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

Simulation::Simulation() : bullet_(std::make_unique<Bullet>()) {
    bullet_->world.getPairCache()->setOverlapFilterCallback(&bullet_->filter);
    // Bullet then refreshes the boxes of active objects only. Fixtures are kept asleep, so
    // PlaceFixtures must update their boxes itself.
    bullet_->world.setForceUpdateAllAabbs(false);
    // Deep overlaps are undone almost at once, or a body that is moved by hand would sink through what it meets.
    bullet_->world.getSolverInfo().m_erp2 = 0.8f;
}

Simulation::~Simulation() = default;

void Simulation::SetDynamic(BodyProxy& body, bool dynamic) {
    Disassemble(body);
    // Erasing first keeps a body on the list at most once, even if it is made dynamic twice.
    std::erase(bodies_, &body);
    if (!dynamic) return;
    body.between = false;
    // Starts both poses at the object's present place, so that the body does not jump to an older
    // one.
    body.current = body.left = {body.body.object().Position(), body.body.object().Rotation()};
    bodies_.push_back(&body);
}

// Drops only the simulated form. The body stays on the list, and the next step assembles it again.
// Its neighbours are woken before the removal, which takes away the box that they are found by.
void Simulation::Disassemble(BodyProxy& body) {
    if (!body.simulated) return;
    WakeBodiesAt(*body.simulated);
    bullet_->world.removeRigidBody(body.simulated.get());
    body.simulated.reset();
}

void Simulation::NoteFixture(ColliderProxy& collider) {
    if (!std::exchange(collider.unplaced, true)) unplaced_.push_back(&collider);
}

void Simulation::RemoveFixture(ColliderProxy& collider) {
    if (std::exchange(collider.unplaced, false)) std::erase(unplaced_, &collider);
    if (!collider.fixture) return;
    WakeBodiesAt(*collider.fixture);
    bullet_->world.removeCollisionObject(collider.fixture.get());
    collider.fixture.reset();
}

void Simulation::PlaceFixtures() {
    for (ColliderProxy* collider : unplaced_) {
        collider->unplaced = false;
        if (collider->fixture) {
            // Bodies are woken at the old place, where they may have lost their support, and after
            // the move at the new one, where they may now be in the way.
            WakeBodiesAt(*collider->fixture);
            collider->fixture->setWorldTransform(collider->solid->Pose());
            bullet_->world.updateSingleAabb(collider->fixture.get());
        } else {
            btCollisionObject& fixture = *(collider->fixture = std::make_unique<btCollisionObject>());
            // The shape belongs to the collider's solid, so the fixture must be removed before
            // that solid is replaced.
            fixture.setCollisionShape(&collider->solid->Shape());
            fixture.setWorldTransform(collider->solid->Pose());
            fixture.setUserPointer(&collider->collider);
            // Bullet multiplies the two sides' values, so the body's own decide.
            fixture.setFriction(1);
            fixture.setRestitution(1);
            fixture.setActivationState(ISLAND_SLEEPING);
            bullet_->world.addCollisionObject(&fixture);
        }
        WakeBodiesAt(*collider->fixture);
    }
    unplaced_.clear();
}

// Wakes the sleeping bodies whose boxes meet the given object's box and that may collide with it.
// The object must still be in the world, as its box is read from the broadphase.
void Simulation::WakeBodiesAt(const btCollisionObject& fixture) {
    const btBroadphaseProxy& place = *fixture.getBroadphaseHandle();
    for (BodyProxy* body : bodies_) {
        if (!body->simulated || body->simulated->isActive()) continue;
        const btBroadphaseProxy& rest = *body->simulated->getBroadphaseHandle();
        if (TestAabbAgainstAabb2(place.m_aabbMin, place.m_aabbMax, rest.m_aabbMin, rest.m_aabbMax) &&
            CanCollide(fixture, *body->simulated)) {
            body->body.WakeUp();
        }
    }
}

std::vector<Simulation::Touch> Simulation::Step() {
    // With no dynamic bodies nothing can touch. Waiting fixtures stay on their list until there is
    // a body to meet them.
    if (bodies_.empty()) {
        touching_.clear();
        return {};
    }
    // Comes before the bodies are pushed, so that those it wakes count as disturbed in this same
    // step.
    PlaceFixtures();
    bool anyAwake = false;
    for (BodyProxy* body : bodies_) {
        if (!body->simulated) {
            body->Assemble();
            bullet_->world.addRigidBody(body->simulated.get(), btBroadphaseProxy::AllFilter,
                                        btBroadphaseProxy::AllFilter);
        }
        // Every body must be pushed, so the result is gathered without cutting the loop short.
        anyAwake |= body->Push();
    }
    // When all sleep, the touching pairs are kept, so that a resting contact is not reported as
    // new once its bodies wake.
    if (!anyAwake) return {};

    // With 0 substeps Bullet advances once by exactly the given time and does no interpolation of
    // its own.
    bullet_->world.stepSimulation(Time::kStep, 0);
    for (BodyProxy* body : bodies_) body->Pull();
    return NewTouches();
}

// Builds this step's pairs in a new list while looking each one up in the old. A fresh pair is
// also put into the old list, so that a second manifold between the same two colliders, as
// compound bodies can have, does not report it twice.
std::vector<Simulation::Touch> Simulation::NewTouches() {
    std::vector<IdPair> touching;
    std::vector<Touch> fresh;
    const auto note = [&](const Touch& touch) {
        const IdPair pair = std::minmax(touch.first->Id(), touch.second->Id());
        // A shortcut for the further points of one manifold, which mostly repeat the pair just
        // noted.
        if (!touching.empty() && touching.back() == pair) return;
        touching.push_back(pair);
        const auto place = std::ranges::lower_bound(touching_, pair);
        if (place != touching_.end() && *place == pair) return;
        touching_.insert(place, pair);
        fresh.push_back(touch);
    };

    for (int i = 0; i < bullet_->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *bullet_->dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            // A swept body is stopped by a contact that was still some way off when the step began.
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // A point 0.05 away counts only if the solver pushed there; one within 0.02 counts
            // even without a push.
            if (point.getDistance() > kTouchGap && point.getAppliedImpulse() <= 0) continue;
            // Bullet's normal points from the second object towards the first, which is the
            // direction that ReportTouch expects for the first side.
            note({ColliderOf(*manifold.getBody0(), point.m_index0), ColliderOf(*manifold.getBody1(), point.m_index1),
                  FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB)});
        }
    }
    // The lookup in the next step is a binary search, so the list must be sorted. A pair that is
    // missing from it counts as new when it touches again.
    std::ranges::sort(touching);
    touching_ = std::move(touching);
    return fresh;
}

}  // namespace tide
