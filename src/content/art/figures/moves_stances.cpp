/*
 * Works out the stances, gaits and aiming of two-legged figures. Breathe, Travel and TravelHolding
 * vary a stance with sines of a cycle angle, so the end of a clip meets its start. Striding moves
 * the hips and feet for both ways of travelling and leaves chest and arms to its callers. Aim,
 * Shoot and AimedGrip start from the same Grip for a firearm, so the pose and the point where the
 * weapon is held agree.
 */
#include <algorithm>
#include <cmath>

#include "content/art/figures/moves.h"
#include "content/art/figures/skeleton.h"

namespace tide::moves {
namespace {

/// A way of aiming, given as if the chest faced the target.
struct Grip {
    float chestTurn;
    Vec3 right, left;
};

Grip GripOf(Firearm firearm) {
    switch (firearm) {
        case Firearm::Rifle: return {40, {0.13f, 0.24f, 0.24f}, {0.1f, 0.27f, 0.52f}};
        case Firearm::Pistol: return {30, {0.17f, 0.27f, 0.33f}, {0.07f, 0.21f, 0.33f}};
        case Firearm::Bow: return {50, {0.03f, 0.33f, 0.14f}, {-0.03f, 0.33f, 0.66f}};
    }
    return {};
}

Pose Holding(const Grip& grip, float muzzleRise = 0) {
    // The hands are turned back by as much as the chest is turned aside, so the two cancel: with a
    // rifle, 40 and -40 leave the barrel pointing straight ahead.
    const Quat toChest = AngleAxis(-grip.chestTurn, kUp);
    return {.hips = {0, -0.04f, 0},
            .chest = {0, grip.chestTurn, 0},
            .head = {4 - muzzleRise / 3, 0, 0},
            .right = {toChest * grip.right, -muzzleRise, -grip.chestTurn},
            .left = {toChest * grip.left, -muzzleRise, -grip.chestTurn},
            .rightFoot = {{0.18f, 0, -0.14f}},
            .leftFoot = {{-0.15f, 0, 0.16f}}};
}

/// The foot lands in front at a right angle, slides back along the ground and swings forward through the air.
Foot Stride(const Gait& gait, float side, float angle) {
    const float ahead = std::sin(angle);
    // Above 0 only while the foot is in the air. The lead of 0.45 lifts it a little before its
    // rearmost point and sets it down before it is furthest ahead.
    const float swing = std::max(std::cos(angle + 0.45f), 0.0f);
    return {{0.14f * side, gait.lift * swing, gait.stride * ahead}, gait.stride * (110 * swing - 60 * ahead)};
}

Pose Striding(const Gait& gait, Pose pose, float angle) {
    // Twice the angle gives one dip per step. The hips and feet of the stance are replaced, not
    // added to, so a crouch in it is lost here.
    pose.hips = {0, gait.bounce * (-std::cos(2 * angle + 0.5f) - 0.5f) - 0.01f, 0};
    pose.rightFoot = Stride(gait, 1, angle);
    pose.leftFoot = Stride(gait, -1, angle + kPi);
    return pose;
}

}  // namespace

Pose Guard() {
    return {.hips = {0, -0.05f, 0},
            .chest = {7, 12, 0},
            .right = {{0.42f, 0.1f, 0.2f}, 46, 38, -75},
            .left = {{-0.34f, 0.1f, 0.24f}, 30, -15},
            .rightFoot = {{0.19f, 0, -0.13f}},
            .leftFoot = {{-0.18f, 0, 0.15f}}};
}

Pose Brawl() {
    Pose pose = Guard();
    pose.right = {{0.3f, 0.22f, 0.27f}};
    pose.left = {{-0.26f, 0.26f, 0.34f}};
    return pose;
}

Pose Port() {
    return {.chest = {2, 10, 0}, .right = {{0.2f, 0.06f, 0.27f}, 8, -58}, .left = {{-0.1f, 0.05f, 0.4f}, 8, -58}};
}

Pose Hulk() {
    return {.hips = {0, -0.05f, 0},
            .chest = {16, 0, 0},
            .right = {{0.43f, -0.02f, 0.2f}},
            .rightFoot = {{0.21f, 0, 0}},
            .leftFoot = {{-0.21f, 0, 0}}};
}

Pose Carry() {
    return {.chest = {-6, 0, 0}, .right = {{0.25f, 0.08f, 0.38f}}};
}

Clip Breathe(const Pose& stance, float seconds) {
    return AnimateCycle(seconds, [&](float angle) {
        const float breath = std::sin(angle);
        const float lagging = std::sin(angle - 0.8f);
        Pose pose = stance;
        // Runs from -0.032 to 0, so the hips sink below the stance but do not rise above it and
        // stretch the legs.
        pose.hips.y += 0.016f * (breath - 1);
        pose.head += Vec3(-2.5f * lagging, 0, 1.5f * std::cos(angle));
        pose.right.position.y += 0.014f * lagging;
        pose.left.position.y += 0.014f * lagging;
        return pose;
    });
}

Clip Travel(const Gait& gait, const Pose& stance) {
    return AnimateCycle(gait.seconds, [&](float angle) {
        const float ahead = std::sin(angle);
        Pose pose = Striding(gait, stance, angle);
        pose.pelvis = {gait.lean / 3, -28 * gait.stride * ahead, 0};
        pose.chest = {stance.chest.x + gait.lean, 75 * gait.stride * ahead, gait.roll * std::cos(angle)};
        pose.head.x += 50 * gait.bounce * std::sin(2 * angle);
        const auto swing = [&](Hand& hand, float forward) {
            hand.position += Vec3(0, gait.lift * (0.5f + 0.3f * forward), 0.8f * gait.stride * forward);
            hand.pitch -= gait.lean + 45 * gait.stride * forward;
        };
        // Each arm swings forward with the opposite leg: when the right foot is ahead, the right
        // hand is behind.
        swing(pose.right, -ahead);
        swing(pose.left, ahead);
        return pose;
    });
}

Clip TravelHolding(const Gait& gait, const Pose& stance) {
    return AnimateCycle(gait.seconds, [&](float angle) {
        Pose pose = Striding(gait, stance, angle);
        // Added to the stance instead of replacing it, so an aiming chest keeps its turn.
        pose.chest += Vec3(gait.lean / 2, 5 * std::sin(angle), gait.roll * std::cos(angle));
        return pose;
    });
}

Pose Aim(Firearm firearm) {
    return Holding(GripOf(firearm));
}

Vec3 AimedGrip(Firearm firearm) {
    const Grip grip = GripOf(firearm);
    // The turns cancel out in the pose, so the grip can be added as it stands. The bow is held in
    // the left hand, the other weapons in the right.
    return kPerson.hips + kPerson.waist + Aim(firearm).hips + (firearm == Firearm::Bow ? grip.left : grip.right);
}

// `seconds` has to be above 0.48, the time of the key before the last, or the keys run out of
// order.
Clip Shoot(Firearm firearm, float seconds, BodyPart part) {
    const Grip aimed = GripOf(firearm);
    Grip before = aimed;
    Grip after = aimed;
    float muzzleRise = 0;
    if (firearm == Firearm::Bow) {
        // The string hand starts 0.22 further forward, so moving to the aim by the release draws
        // the bow.
        before.right.z += 0.22f;
        after.right += Vec3(0.25f, 0.04f, -0.3f);
    } else {
        after.right += Vec3(0, 0.03f, -0.11f);
        after.left += Vec3(0, 0.08f, -0.11f);
        muzzleRise = firearm == Firearm::Pistol ? 30 : 14;
    }
    // The aim is held a moment past the release, so that the frame which fires it still points true.
    return Animate({{0, Holding(before)},
                    {kReleaseTime, Holding(aimed), Ease::Out},
                    {kReleaseTime + 0.04f, Holding(aimed)},
                    {kReleaseTime + 0.09f, Holding(after, muzzleRise), Ease::Out},
                    {kReleaseTime + 0.33f, Holding(before)},
                    {seconds, Holding(before)}},
                   part)
        .Float(kAimTrack, {{0, 1}});
}

}  // namespace tide::moves
