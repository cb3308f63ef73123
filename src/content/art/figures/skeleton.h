#pragma once

#include <array>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/math.h"

namespace tide {

class Object;

/// The bones of everyone who walks on two legs, by mesh index. Limbs hang down from their bones, and each limb's
/// three follow one another.
enum Joint {
    kHips,
    kChest,
    kHead,
    kRightArm,
    kRightForearm,
    kRightHand,
    kLeftArm,
    kLeftForearm,
    kLeftHand,
    kRightThigh,
    kRightShin,
    kRightFoot,
    kLeftThigh,
    kLeftShin,
    kLeftFoot,
    kJointCount,
};

inline constexpr std::array<const char*, kJointCount> kJointNames = {
    "Hips",     "Chest",      "Head",      "RightArm",  "RightForearm", "RightHand", "LeftArm", "LeftForearm",
    "LeftHand", "RightThigh", "RightShin", "RightFoot", "LeftThigh",    "LeftShin",  "LeftFoot"};

/// The measures of a two-legged figure. Each joint is given from its parent, for the right side.
struct Physique {
    Vec3 hips{0, 0.6f, 0};
    Vec3 waist{0, 0.06f, 0};
    Vec3 neck{0, 0.46f, 0};
    Vec3 shoulder{0.29f, 0.37f, 0};
    Vec3 hipJoint{0.13f, -0.04f, 0};
    float upperArm = 0.24f;
    float forearm = 0.26f;  ///< To the middle of the fist.
    float thigh = 0.235f;
    float shin = 0.235f;
    float ankleHeight = 0.1f;
};

/// The physique that clips are made for, and the height that it comes to with hair or a hat.
inline constexpr Physique kPerson;
inline constexpr float kPersonHeight = 1.85f;

/// Builds the bones below `root` and returns them by `Joint`.
std::vector<Ref<Object>> BuildSkeleton(Object& root, const Physique& physique);

}  // namespace tide
