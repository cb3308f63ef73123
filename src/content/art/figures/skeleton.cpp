/*
 * Creates the bones as nested objects, parents before children because each one is attached to a
 * bone already made, and leaves them unrotated with the limbs hanging straight down.
 */
#include "content/art/figures/skeleton.h"

#include "engine/scene/object.h"

namespace tide {

std::vector<Ref<Object>> BuildSkeleton(Object& root, const Physique& physique) {
    std::vector<Ref<Object>> bones(kJointCount);
    const auto add = [&](int joint, Object& parent, Vec3 offset) {
        bones[joint] = parent.AddChild(kJointNames[joint], offset);
    };
    const auto addLimb = [&](Joint first, Joint parent, Vec3 socket, float upper, float lower) {
        add(first, *bones[parent], socket);
        // Counting on from `first` works because Joint lists each limb from socket to end.
        add(first + 1, *bones[first], -kUp * upper);
        add(first + 2, *bones[first + 1], -kUp * lower);
    };
    const Vec3 mirror{-1, 1, 1};

    add(kHips, root, physique.hips);
    add(kChest, *bones[kHips], physique.waist);
    add(kHead, *bones[kChest], physique.neck);
    addLimb(kRightArm, kChest, physique.shoulder, physique.upperArm, physique.forearm);
    // Sockets are given for the right side, so the left ones flip x.
    addLimb(kLeftArm, kChest, physique.shoulder * mirror, physique.upperArm, physique.forearm);
    addLimb(kRightThigh, kHips, physique.hipJoint, physique.thigh, physique.shin);
    addLimb(kLeftThigh, kHips, physique.hipJoint * mirror, physique.thigh, physique.shin);
    return bones;
}

}  // namespace tide
