/*
 * Checks rotations and rounding at the points where they are easiest to get wrong, such as a look
 * straight up or an exact half. Rotations are compared by their effect or by the angle between
 * them, within a small tolerance.
 */
#include "engine/math/math.h"

#include <gtest/gtest.h>

namespace tide {
namespace {

TEST(Math, EulerAnglesApplyAboutZThenXThenY) {
    EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-5f);
    EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, -kUp), 1e-5f);
    // Z turns right to up, X turns up to forward and Y turns forward back to right, so only this
    // order returns the vector to itself.
    EXPECT_LT(Distance(Euler(90, 90, 90) * kRight, kRight), 1e-5f);
    // At a pitch of 90 or 270, yaw and roll turn about the same axis, so different angles can mean
    // one rotation. Hence the rotations are compared, not the angles.
    for (const Vec3& angles : {Vec3(10, 200, 30), Vec3(300, 45, 350), Vec3(90, 30, 0), Vec3(270, 10, 40)}) {
        EXPECT_LT(Angle(Euler(ToEuler(Euler(angles))), Euler(angles)), 0.1f) << angles.x;
    }
}

TEST(Math, LookRotationCopesWithAnyDirection) {
    // Up and down are the hard cases, as they run parallel to the usual up vector.
    for (const Vec3& direction : {kUp, -kUp, Vec3(3, -4, 5), -kForward}) {
        EXPECT_LT(Distance(LookRotation(direction) * kForward, Normalized(direction)), 1e-5f);
    }
    EXPECT_EQ(LookRotation({}), Quat());
}

TEST(Math, RoundingTakesHalvesToEvenAndSaturates) {
    EXPECT_EQ(RoundToInt(126.5f), 126);
    EXPECT_EQ(RoundToInt(115.5f), 116);
    // Converting a float beyond the range of int is undefined in C++, so the value has to be
    // clamped first.
    EXPECT_EQ(RoundToInt(1e20f), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace tide
