/*
 * Caches world matrix, rotation and scale, and recomputes them only when they are read after a
 * change. Setters store local values and mark the cache stale, and SpreadMove passes that on;
 * world getters go through Refresh, which brings the parent up to date as well. World setters
 * convert into the parent's space and then use the local setters.
 */
#include "engine/scene/transform.h"

namespace tide {

void Transform::SetLocalPosition(Vec3 position) {
    if (position == localPosition_) return;
    localPosition_ = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation_) return;
    localRotation_ = rotation;
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale == localScale_) return;
    localScale_ = scale;
    Invalidate();
}

Vec3 Transform::Position() const {
    return Vec3(WorldMatrix()[3]);
}

Quat Transform::Rotation() const {
    Refresh();
    return worldRotation_;
}

Vec3 Transform::WorldScale() const {
    Refresh();
    return worldScale_;
}

const Mat4& Transform::WorldMatrix() const {
    Refresh();
    return worldMatrix_;
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(space_ ? space_->ToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    // The conjugate inverts a unit quaternion; normalizing keeps rounding errors from piling up.
    SetLocalRotation(space_ ? glm::normalize(glm::conjugate(space_->Rotation()) * rotation) : rotation);
}

Vec3 Transform::ToWorld(Vec3 localPoint) const {
    return Vec3(WorldMatrix() * Vec4(localPoint, 1));
}

Vec3 Transform::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = space_ ? space_->ToLocal(worldPoint) : worldPoint;
    Vec3 local = glm::conjugate(localRotation_) * (inParent - localPosition_);
    // A zero scale cannot be undone, so that axis gives 0: without rotation, an offset of (4, 5,
    // 6) under scale (2, 0, 1) becomes (2, 0, 6).
    for (int axis = 0; axis < 3; ++axis) local[axis] = localScale_[axis] == 0 ? 0 : local[axis] / localScale_[axis];
    return local;
}

void Transform::LookAt(Vec3 worldPoint) {
    const Vec3 direction = Normalized(worldPoint - Position());
    if (direction != Vec3()) SetRotation(LookRotation(direction));
}

// A fresh transform has a fresh parent, which is what lets Invalidate stop at a stale one.
void Transform::Refresh() const {
    if (!stale_) return;
    stale_ = false;
    worldMatrix_ = glm::mat4_cast(localRotation_);
    for (int axis = 0; axis < 3; ++axis) worldMatrix_[axis] *= localScale_[axis];
    worldMatrix_[3] = Vec4(localPosition_, 1);
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
    if (!space_) return;
    worldMatrix_ = space_->WorldMatrix() * worldMatrix_;
    // The parent's fields can be read directly only because WorldMatrix has just refreshed them.
    worldRotation_ = space_->worldRotation_ * localRotation_;
    worldScale_ *= space_->worldScale_;
}

void Transform::Invalidate() {
    // Whatever hangs from a stale transform is stale already, and has been told.
    if (stale_) return;
    stale_ = true;
    SpreadMove();
}

}  // namespace tide
