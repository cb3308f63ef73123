#pragma once

#include <memory>
#include <optional>

#include "engine/physics/bullet.h"
#include "engine/physics/physics.h"
#include "engine/physics/volume.h"

namespace tide {

/// A volume with what it takes to test it quickly.
class Solid {
public:
    explicit Solid(const Volume& volume);

    const Volume& GetVolume() const { return volume_; }
    const Bounds& GetBounds() const { return bounds_; }
    btCollisionShape& Shape() const { return *shape_; }
    btTransform Pose() const { return ToBullet(volume_.center, volume_.rotation); }

    /// Takes the place of a volume of the same shape.
    void MoveTo(const Volume& volume);
    /// Two meshes never overlap.
    bool Overlaps(const Solid& other) const;
    /// Leaves the hit's collider empty.
    std::optional<RayHit> Raycast(const Ray& ray, float maxDistance) const;

private:
    std::unique_ptr<btCollisionShape> MakeShape();
    bool OverlapsMesh(const Solid& mesh) const;

    Volume volume_;
    Bounds bounds_;
    std::unique_ptr<btTriangleMesh> triangles_;
    std::unique_ptr<btCollisionShape> shape_;
};

}  // namespace tide
