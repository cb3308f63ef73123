/*
 * Keeps the bounds of the colliders in one tree per layer and brings them up to date in batches. A
 * change only puts a collider on the stale list; the next query or step runs CatchUp, which hands
 * each one to Update. That either moves the leaf in place or takes the collider out with Leave and
 * in again with Join, where its role in the simulation is chosen. Each collider that was caught up
 * then waits on the unchecked list for the next search for trigger overlaps.
 */
#include "engine/physics/physics_world.h"

#include <bit>

#include "engine/scene/object.h"

namespace tide {
namespace {

/// A moving collider's leaf is this much larger than it, so that most steps leave the tree alone.
constexpr float kLeafSlack = 0.25f;

btDbvtVolume LeafVolume(const Bounds& bounds) {
    return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
}

struct Gatherer final : btDbvt::ICollide {
    std::vector<ColliderProxy*>& found;

    explicit Gatherer(std::vector<ColliderProxy*>& list) : found(list) {}
    void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<ColliderProxy*>(leaf->data)); }
};

/// True when a part no longer sits where its body was assembled with it.
bool HasShifted(const ColliderProxy& part, const Volume& volume) {
    // Used as a distance and, squared, for the turn: a dot product below 0.9999 is a turn of more
    // than about 1.6 degrees. The absolute value is taken because a quaternion and its negative
    // are the same rotation.
    constexpr float kTolerance = 0.01f;
    const Object& owner = part.partOf->object();
    if (&owner == &part.collider.object()) return false;
    return SqrDistance(owner.ToLocal(volume.center), part.offset) > Square(kTolerance) ||
           std::abs(glm::dot(owner.Rotation() * part.turn, volume.rotation)) < 1 - Square(kTolerance);
}

}  // namespace

// The flag is set exactly while the collider is on the list, so many changes between two updates
// cost one entry.
void PhysicsWorld::NoteChange(ColliderProxy& collider) {
    if (!std::exchange(collider.stale, true)) stale_.push_back(&collider);
}

// The lists and the trees hold plain pointers, so the proxy must be off all of them before it goes
// away.
void PhysicsWorld::Remove(ColliderProxy& collider) {
    if (std::exchange(collider.stale, false)) std::erase(stale_, &collider);
    if (std::exchange(collider.unchecked, false)) std::erase(unchecked_, &collider);
    Leave(collider);
}

std::vector<ColliderProxy*> PhysicsWorld::Near(const Bounds& bounds, LayerMask mask) {
    CatchUp();
    std::vector<ColliderProxy*> found;
    Gather(bounds, mask.Bits(), found);
    return found;
}

std::vector<ColliderProxy*> PhysicsWorld::Along(Vec3 from, Vec3 to, LayerMask mask) {
    CatchUp();
    std::vector<ColliderProxy*> found;
    Gatherer gatherer(found);
    // Each turn takes the lowest set bit and then clears it: layers 1 and 3, binary 1010, leave
    // 1000 and then 0.
    for (std::uint32_t layers = mask.Bits() & usedLayers_; layers != 0; layers &= layers - 1) {
        btDbvt::rayTest(trees_[std::countr_zero(layers)].m_root, ToBullet(from), ToBullet(to), gatherer);
    }
    return found;
}

void PhysicsWorld::Gather(const Bounds& bounds, std::uint32_t layers, std::vector<ColliderProxy*>& found) {
    Gatherer gatherer(found);
    for (layers &= usedLayers_; layers != 0; layers &= layers - 1) {
        const btDbvt& tree = trees_[std::countr_zero(layers)];
        tree.collideTVNoStackAlloc(tree.m_root, LeafVolume(bounds), stack_, gatherer);
    }
}

void PhysicsWorld::Step() {
    CatchUp();
    for (const Simulation::Touch& touch : simulation_.Step()) ReportTouch(touch);
    // Takes in what the step and the contact hooks have changed, as the search for overlaps does
    // not catch up by itself.
    CatchUp();
    ReportOverlaps();
}

void PhysicsWorld::CatchUp() {
    for (ColliderProxy* collider : stale_) {
        collider->stale = false;
        Update(*collider);
        if (!std::exchange(collider->unchecked, true)) unchecked_.push_back(collider);
    }
    stale_.clear();
}

void PhysicsWorld::Update(ColliderProxy& collider) {
    const Object& object = collider.collider.object();
    const Volume volume = collider.collider.WorldVolume();
    const bool sameShape = collider.solid && collider.solid->GetVolume().HasShapeOf(volume);
    const bool rejoins = collider.reshaped || !sameShape || collider.layer != object.GetLayer() ||
                         collider.parent.Get() != object.Parent() || (collider.partOf && HasShifted(collider, volume));

    // Comes before the solid is replaced and before Join sets the new layer: the fixture uses the
    // old solid's shape, and the old layer names the tree that holds the leaf.
    if (rejoins) Leave(collider);
    if (sameShape) {
        collider.solid->MoveTo(volume);
    } else {
        collider.solid.emplace(volume);
    }
    if (rejoins) return Join(collider);

    btDbvtVolume place = LeafVolume(collider.solid->GetBounds());
    // Does nothing while the leaf still encloses the new bounds. Join inserts a tight leaf, so the
    // slack is first added when the collider moves out of it.
    trees_[static_cast<int>(collider.layer)].update(collider.leaf, place, kLeafSlack);
    if (collider.fixture) simulation_.NoteFixture(collider);
}

void PhysicsWorld::Join(ColliderProxy& collider) {
    const Object& object = collider.collider.object();
    collider.reshaped = false;
    collider.layer = object.GetLayer();
    collider.parent = object.Parent();
    collider.body = collider.collider.Body();
    collider.leaf = trees_[static_cast<int>(collider.layer)].insert(LeafVolume(collider.solid->GetBounds()), &collider);
    // Bits are only ever added, so a layer whose tree has emptied is still visited.
    usedLayers_ |= LayerMask(collider.layer).Bits();

    if (collider.collider.IsTrigger()) return;
    RigidBody* body = collider.body;
    // A trigger has only its leaf. A solid collider without a live dynamic body becomes a fixture,
    // and the rest become parts of their body.
    if (!body || body->IsKinematic() || !body->IsLive()) return simulation_.NoteFixture(collider);

    // The list of parts is about to change, so the simulated body is dropped, and the next step
    // assembles a new one.
    simulation_.Disassemble(*body->proxy_);
    body->proxy_->parts.emplace_back(collider.collider);
    collider.partOf = body;
    collider.offset = body->object().ToLocal(collider.solid->GetVolume().center);
    collider.turn = glm::conjugate(body->object().Rotation()) * collider.solid->GetVolume().rotation;
}

void PhysicsWorld::Leave(ColliderProxy& collider) {
    // A collider without a leaf has not joined or has already left, so a second call does no harm.
    if (!collider.leaf) return;
    trees_[static_cast<int>(collider.layer)].remove(std::exchange(collider.leaf, nullptr));
    simulation_.RemoveFixture(collider);
    if (RigidBody* body = collider.partOf) {
        simulation_.Disassemble(*body->proxy_);
        std::erase_if(body->proxy_->parts, [&](const Collider* part) { return part == &collider.collider; });
    }
    collider.partOf = nullptr;
}

}  // namespace tide
