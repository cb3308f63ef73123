#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/simulation.h"

namespace tide {

/// Keeps track of the live colliders and runs their hooks. Work is done only for what has changed.
class PhysicsWorld {
public:
    static constexpr int kLayerCount = 32;

    /// For each layer, the bits of the layers that it passes through.
    std::array<std::uint32_t, kLayerCount> ignoredLayers{};

    void NoteChange(ColliderProxy& collider);
    void Remove(ColliderProxy& collider);
    /// Reports the exits of a collider that will not see the next step.
    void EndOverlaps(Collider& collider);
    void SetDynamic(BodyProxy& body, bool dynamic) { simulation_.SetDynamic(body, dynamic); }

    /// The colliders that may touch the box or the ray, in no useful order.
    std::vector<ColliderProxy*> Near(const Bounds& bounds, LayerMask mask);
    std::vector<ColliderProxy*> Along(Vec3 from, Vec3 to, LayerMask mask);

    void Step();
    const std::vector<BodyProxy*>& DynamicBodies() const { return simulation_.Bodies(); }

private:
    struct Overlap {
        std::pair<std::uint64_t, std::uint64_t> ids;
        Collider* first;
        Collider* second;
    };
    using TriggerHook = void (Component::*)(Collider&);

    void CatchUp();
    void Update(ColliderProxy& collider);
    void Join(ColliderProxy& collider);
    void Leave(ColliderProxy& collider);
    void Gather(const Bounds& bounds, std::uint32_t layers, std::vector<ColliderProxy*>& found);

    void ReportTouch(const Simulation::Touch& touch);
    std::vector<Overlap> FindOverlaps();
    void ReportOverlaps();
    static void Tell(Collider& receiver, TriggerHook hook, Collider& other);
    template <class Call>
    static void ForEachListener(Collider& collider, Call call);

    std::array<btDbvt, kLayerCount> trees_;
    std::uint32_t usedLayers_ = 0;
    btNodeStack stack_;
    Simulation simulation_;
    std::vector<ColliderProxy*> stale_;
    std::vector<ColliderProxy*> unchecked_;
    std::vector<Overlap> overlaps_;  ///< Sorted by their ids.
};

}  // namespace tide
