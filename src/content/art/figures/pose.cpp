/*
 * Turns poses into bone tracks. Animate and AnimateCycle both sample poses closely in time and
 * pass them to Bake, where Solve works out each joint's rotation relative to its parent, bending
 * arms and legs through Reach so that fists and soles land where the pose puts them. Blending
 * whole poses before solving, rather than joint rotations after it, is what keeps a planted foot
 * planted between two keys.
 */
#include "content/art/figures/pose.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/art/figures/skeleton.h"

namespace tide {
namespace {

constexpr float kSampleSeconds = 0.04f;
constexpr int kSamplesPerCycle = 16;
/// The camera looks down, so every chin is lifted to show the face.
constexpr float kChinLift = 11;
/// How much of the body's lean and turn the neck takes back.
constexpr Vec3 kGazeHold{0.7f, 0.8f, 0.5f};
constexpr Vec3 kSecondGrip{0, -0.15f, 0};
constexpr Vec3 kElbowDirection{0.7f, -0.5f, -0.6f};
constexpr Vec3 kKneeDirection{0.15f, 0.2f, 1};

using Rotations = std::array<Quat, kJointCount>;

struct Limb {
    Joint first;
    float upper, lower;
    Vec3 bendsToward;
};

/// Bends a limb so that its end lies `reach` from its socket, or as near as it gets, and is turned to `end`.
void Reach(const Limb& limb, Vec3 reach, Quat end, Rotations& rotations) {
    const Vec3 along = Normalized(reach);
    // The upper bound keeps the limb a hair short of straight, 0.499 for an arm, so the joint
    // still has a side to bend to. The lower bound keeps the division below away from zero.
    const float distance = std::clamp(Length(reach), 0.1f, limb.upper + limb.lower - 0.001f);
    const Vec3 aside = Normalized(limb.bendsToward - along * Dot(limb.bendsToward, along));
    // By the law of cosines, this is how far along the reach the elbow or knee lies. For an arm of
    // 0.24 and 0.26 reaching 0.4 it is 0.1875, which leaves the elbow about 0.15 to the side.
    const float advance = (Square(distance) + Square(limb.upper) - Square(limb.lower)) / (2 * distance);
    const Vec3 middle = along * advance + aside * std::sqrt(std::max(Square(limb.upper) - Square(advance), 0.0f));

    // Elbows bend backwards and knees forwards; flipping the hinge for elbows makes the front of a
    // hanging arm face ahead, as a leg's does.
    const Vec3 hinge = Cross(aside, along) * (limb.bendsToward.z < 0 ? -1.0f : 1.0f);
    const auto hangingAlong = [&](Vec3 direction) { return LookRotation(Cross(direction, hinge), -direction); };
    const Quat upper = hangingAlong(Normalized(middle));
    const Quat lower = hangingAlong(Normalized(along * distance - middle));
    rotations[limb.first] = upper;
    // Each rotation is relative to the bone above, so that bone's turn is undone first. The
    // offsets rely on a limb's three joints being consecutive in Joint.
    rotations[limb.first + 1] = glm::conjugate(upper) * lower;
    rotations[limb.first + 2] = glm::conjugate(lower) * end;
}

void PlaceHand(Joint arm, Vec3 side, Vec3 position, Quat rotation, Rotations& rotations) {
    const Limb limb{arm, kPerson.upperArm, kPerson.forearm, kElbowDirection * side};
    Reach(limb, position - kPerson.shoulder * side, rotation, rotations);
}

void PlaceFoot(Joint thigh, Vec3 side, const Foot& foot, const Pose& pose, Rotations& rotations) {
    const Limb limb{thigh, kPerson.thigh, kPerson.shin, kKneeDirection * side};
    const Quat toPelvis = glm::conjugate(Euler(pose.pelvis));
    // Feet are given in the figure's space but legs hang from the pelvis, so its offset and turn
    // are taken out. Topple and shift are left in, which is why they carry the feet along.
    const Vec3 ankle = toPelvis * (foot.position + kUp * kPerson.ankleHeight - kPerson.hips - pose.hips);
    Reach(limb, ankle - kPerson.hipJoint * side, toPelvis * Euler(foot.pitch, 8 * side.x, 0), rotations);
}

Rotations Solve(const Pose& pose) {
    const Vec3 right{1, 1, 1};
    const Vec3 left{-1, 1, 1};
    // Starts unset: the three assignments and the four limbs of three joints each must fill all
    // fifteen.
    Rotations rotations;
    rotations[kHips] = Euler(pose.topple) * Euler(pose.pelvis);
    rotations[kChest] = Euler(pose.chest);
    // With a chest at 48, a pelvis at 12 and no turn of its own, the head turns back by 48 and
    // ends up 12 off the front.
    rotations[kHead] = Euler(pose.head - (pose.chest + pose.pelvis) * kGazeHold - Vec3(kChinLift, 0, 0));

    const Quat grip = pose.right.Rotation();
    PlaceHand(kRightArm, right, pose.right.position, grip, rotations);
    PlaceHand(kLeftArm, left, Lerp(pose.left.position, pose.right.position + grip * kSecondGrip, pose.twoHanded),
              Slerp(pose.left.Rotation(), grip, pose.twoHanded), rotations);
    PlaceFoot(kRightThigh, right, pose.rightFoot, pose, rotations);
    PlaceFoot(kLeftThigh, left, pose.leftFoot, pose, rotations);
    return rotations;
}

Pose Blend(const Pose& from, const Pose& to, float t) {
    // Angles are mixed as plain numbers, not along the shortest way round: from 170 to -170 passes
    // through 0. Keys must be written with that in mind.
    const auto mix = [t](auto a, auto b) { return a + (b - a) * t; };
    const auto hand = [&](const Hand& a, const Hand& b) {
        return Hand{mix(a.position, b.position), mix(a.pitch, b.pitch), mix(a.yaw, b.yaw), mix(a.twist, b.twist)};
    };
    const auto foot = [&](const Foot& a, const Foot& b) {
        return Foot{mix(a.position, b.position), mix(a.pitch, b.pitch)};
    };
    // Filled by position, so the order must match the fields of Pose, and a field added there has
    // to be mixed here too.
    return {mix(from.shift, to.shift),          mix(from.topple, to.topple),     mix(from.hips, to.hips),
            mix(from.pelvis, to.pelvis),        mix(from.chest, to.chest),       mix(from.head, to.head),
            hand(from.right, to.right),         hand(from.left, to.left),        mix(from.twoHanded, to.twoHanded),
            foot(from.rightFoot, to.rightFoot), foot(from.leftFoot, to.leftFoot)};
}

/// Turns closely spaced poses into a track for each bone.
Clip Bake(const std::vector<Keyframe<Pose>>& samples, BodyPart part) {
    std::array<std::vector<Keyframe<Quat>>, kJointCount> turns;
    std::vector<Keyframe<Vec3>> hips;
    for (const auto& [time, pose, ease] : samples) {
        const Rotations rotations = Solve(pose);
        for (int joint = 0; joint < kJointCount; ++joint)
            turns[joint].push_back({time, rotations[joint], Ease::Linear});
        // Topple turns the hips about the ground point, not about themselves. The track stores the
        // offset from the rest position.
        const Vec3 position = pose.shift + Euler(pose.topple) * (kPerson.hips + pose.hips);
        hips.push_back({time, position - kPerson.hips, Ease::Linear});
    }

    Clip clip(samples.back().time);
    for (int joint = 0; joint < kJointCount; ++joint) {
        // Relies on the chest, head and arms being one unbroken run in Joint.
        const bool isUpper = joint >= kChest && joint <= kLeftHand;
        if (isUpper || part == BodyPart::Whole) clip.Orientation(kJointNames[joint], turns[joint]);
    }
    if (part == BodyPart::Whole) clip.Position(kJointNames[kHips], hips);
    return clip;
}

}  // namespace

Quat Hand::Rotation() const {
    // The twist applies first, about the upright blade, so it turns the edge without changing
    // where the blade points.
    return Euler(pitch, yaw, 0) * AngleAxis(twist, kUp);
}

Clip Animate(const std::vector<Keyframe<Pose>>& keys, BodyPart part) {
    std::vector<Keyframe<Pose>> samples{keys.front()};
    for (std::size_t index = 1; index < keys.size(); ++index) {
        const Keyframe<Pose>& from = keys[index - 1];
        const Keyframe<Pose>& to = keys[index];
        // A gap of 0.112 seconds gives 3 steps and one of 0.168 gives 5, while 0.432 would need 11
        // and is held to 8.
        const int steps = std::clamp(CeilToInt((to.time - from.time) / kSampleSeconds), 3, 8);
        for (int step = 1; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            // The easing is that of the key being approached, so the first key's is never used.
            samples.push_back({Lerp(from.time, to.time, t), Blend(from.value, to.value, Eased(to.ease, t))});
        }
        samples.push_back(to);
    }
    return Bake(samples, part);
}

Clip AnimateCycle(float seconds, const std::function<Pose(float)>& poseAt) {
    std::vector<Keyframe<Pose>> samples;
    // Seventeen samples for sixteen steps: the last is taken at a full turn, so a periodic
    // `poseAt` closes the loop without a jump.
    for (int step = 0; step <= kSamplesPerCycle; ++step) {
        const float t = static_cast<float>(step) / kSamplesPerCycle;
        samples.push_back({t * seconds, poseAt(t * 2 * kPi)});
    }
    return Bake(samples, BodyPart::Whole).Loop();
}

}  // namespace tide
