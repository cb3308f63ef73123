#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/proxies.h"

namespace tide {

/// The dynamic bodies and the solid colliders that they can hit. It costs nothing while no body is awake.
class Simulation {
public:
    /// Two colliders that have begun to touch; the normal points toward `first`.
    struct Touch {
        Collider* first;
        Collider* second;
        Vec3 point;
        Vec3 normal;
    };

    Simulation();
    ~Simulation();

    void SetDynamic(BodyProxy& body, bool dynamic);
    /// Takes a body out until the next step builds it anew.
    void Disassemble(BodyProxy& body);
    /// Asks for a collider's fixture to be made or moved before it is next needed.
    void NoteFixture(ColliderProxy& collider);
    void RemoveFixture(ColliderProxy& collider);

    std::vector<Touch> Step();
    const std::vector<BodyProxy*>& Bodies() const { return bodies_; }

private:
    struct Bullet;
    using IdPair = std::pair<std::uint64_t, std::uint64_t>;

    void PlaceFixtures();
    void WakeBodiesAt(const btCollisionObject& fixture);
    std::vector<Touch> NewTouches();

    std::unique_ptr<Bullet> bullet_;
    std::vector<BodyProxy*> bodies_;
    std::vector<ColliderProxy*> unplaced_;
    std::vector<IdPair> touching_;
};

}  // namespace tide
