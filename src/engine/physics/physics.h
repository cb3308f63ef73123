#pragma once

#include <optional>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/physics/collider.h"
#include "engine/scene/layer.h"

namespace tide {

/// Whether a query sees trigger colliders.
enum class Triggers { Ignore, Include };

struct RayHit {
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Questions about the live colliders, as they stand at this moment.
class Physics {
public:
    static constexpr Vec3 kGravity{0, -9.81f, 0};

    /// The nearest hit. `direction` may have any length. A ray misses the colliders that it starts inside.
    static std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                         LayerMask mask = LayerMask::All(), Triggers triggers = Triggers::Ignore);
    /// One hit for each collider on the way, nearest first.
    static std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                          LayerMask mask = LayerMask::All(), Triggers triggers = Triggers::Ignore);

    /// In creation order.
    static std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask = LayerMask::All(),
                                                Triggers triggers = Triggers::Include);
    /// In creation order.
    static std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation = {},
                                             LayerMask mask = LayerMask::All(), Triggers triggers = Triggers::Include);

    /// Whether two layers touch and trigger each other; at launch all do. Queries go by their own masks.
    static void SetLayersCollide(Layer a, Layer b, bool collide);
    static bool LayersCollide(Layer a, Layer b);
};

}  // namespace tide
