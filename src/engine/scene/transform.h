#pragma once

#include "engine/math/math.h"

namespace tide {

/// Where an object is. Plain names are in world space, `Local` ones in the parent's.
class Transform {
public:
    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const;
    Quat Rotation() const;
    /// The scales down the hierarchy multiplied together; exact unless a turned child sits under an uneven scale.
    Vec3 WorldScale() const;
    const Mat4& WorldMatrix() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;

    void Move(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    /// Turns about the object's own axes.
    void Rotate(Vec3 eulerAngles) { SetLocalRotation(glm::normalize(localRotation_ * Euler(eulerAngles))); }
    void LookAt(Vec3 worldPoint);

protected:
    Transform() = default;
    ~Transform() = default;

private:
    friend class Object;

    void Refresh() const;
    void Invalidate();
    /// Passes a change on to whatever hangs from this transform.
    virtual void SpreadMove() = 0;

    const Transform* space_ = nullptr;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1};

    mutable Mat4 worldMatrix_;
    mutable Quat worldRotation_;
    mutable Vec3 worldScale_;
    mutable bool stale_ = true;
};

}  // namespace tide
