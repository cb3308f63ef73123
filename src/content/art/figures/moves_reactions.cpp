/*
 * Describes how a figure reels, falls, gets up, takes fright and flinches. Most clips are timed
 * poses given to Animate, and Struck and Sprawled supply the poses that several of them share. The
 * three falls are one sequence with different arguments, and GetUp begins in the pose that
 * FallBack ends in. The flinch instead drives two joints directly and lives in a machine layer of
 * its own.
 */
#include "content/art/figures/moves.h"
#include "content/art/figures/skeleton.h"

namespace tide::moves {
namespace {

constexpr Hand kFlungUp{{0.6f, 0.68f, 0.16f}, 0, 40};
constexpr Hand kFlungOut{{0.74f, 0.42f, -0.1f}, 80, 90};

Pose Struck(float side) {
    // `side` scales the sideways parts alone: at 0 the body is thrown straight back, at 1 the head
    // turns by -40 degrees and the chest by -24.
    return {.hips = {-0.05f * side, -0.06f, -0.16f},
            .chest = {-22, -24 * side, 10 * side},
            .head = {-30, -40 * side, 12 * side},
            .right = {{0.55f, 0.34f, 0.26f}, 20, 40},
            .rightFoot = {{0.19f, 0, -0.24f}},
            .leftFoot = {{-0.18f, 0.08f, 0.14f}, -30}};
}

/// Spread out on the ground: on the back for a `direction` of -1, on the face for 1.
Pose Sprawled(float direction, float heading = 0) {
    // The shift runs against the topple, 0.45 forward for a figure on its back, and is turned by
    // `heading` along with the body.
    return {.shift = AngleAxis(heading, kUp) * Vec3(0, 0.17f, -0.45f * direction),
            .topple = {86 * direction, heading, 0},
            .head = {8, 28, 0},
            .right = kFlungOut,
            .left = {{-0.66f, 0.62f, 0.1f * direction}},
            .rightFoot = {{0.28f, 0.03f, 0}, 20},
            .leftFoot = {{-0.22f, 0.08f, 0}}};
}

Clip Fall(const Pose& struck, float direction, float heading) {
    const Pose landed = Sprawled(direction, heading);
    Pose flying = landed;
    flying.shift = landed.shift * 0.5f + kUp * 0.42f;
    // In the air the body has gone 0.55 of the way over and 0.7 of the way round. For the heading
    // of 300 in SpinAndFall, this key stands at 210.
    flying.topple *= Vec3(0.55f, 0.7f, 0);
    flying.right = kFlungUp;
    flying.left = kFlungUp.Mirrored();
    flying.leftFoot.position += Vec3(0, 0.2f, -0.25f * direction);
    Pose bounced = landed;
    bounced.shift.y += 0.12f;
    bounced.rightFoot.position += Vec3(0, 0.12f, -0.3f * direction);
    bounced.leftFoot.position += Vec3(0, 0.1f, -0.22f * direction);
    return Animate({{0, struck},
                    {0.24f, flying, Ease::Out},
                    {0.46f, landed, Ease::In},
                    {0.58f, bounced, Ease::Out},
                    {0.76f, landed, Ease::In}});
}

}  // namespace

Clip Startle() {
    const Pose crouched{.hips = {0, -0.14f, 0}, .chest = {14, 0, 0}};
    const Pose leaping{.shift = {0, 0.4f, 0},
                       .chest = {-12, 0, 0},
                       .head = {-14, 0, 0},
                       .right = kFlungUp,
                       .rightFoot = {{0.24f, 0.14f, -0.1f}, 40},
                       .leftFoot = {{-0.24f, 0.14f, -0.1f}, 40}};
    return Animate({{0, {}}, {0.12f, crouched}, {0.36f, leaping, Ease::Out}, {0.6f, crouched, Ease::In}, {0.9f, {}}});
}

Clip Reel(const Pose& stance, float side) {
    return Animate({{0, stance}, {0.07f, Struck(side), Ease::Out}, {0.34f, stance}});
}

Clip FallBack() {
    // Direction -1 and heading 0 have to match GetUp's first key, or the figure jumps when the one
    // follows the other.
    return Fall(Struck(0), -1, 0);
}

Clip FallForward() {
    return Fall(Struck(1), 1, 25);
}

Clip SpinAndFall() {
    return Fall(Struck(-1), -1, 300);
}

Clip GetUp() {
    const Pose sitting{.hips = {0, -0.44f, -0.12f},
                       .pelvis = {-18, 0, 0},
                       .chest = {14, 0, 0},
                       .head = {14, 0, 0},
                       .right = {{0.45f, -0.06f, -0.16f}},
                       .rightFoot = {{0.22f, 0, 0.3f}, -50},
                       .leftFoot = {{-0.22f, 0, 0.3f}, -50}};
    const auto shakingHead = [&](float turn) {
        // Copies `sitting` and changes the head's turn but not its pitch. The swings of 24, -24
        // and 16 then die away to 0.
        Pose pose = sitting;
        pose.head.y = turn;
        pose.left = {{-0.42f, 0.68f, 0.14f}};
        return pose;
    };
    const Pose crouched{.hips = {0, -0.26f, -0.06f}, .chest = {38, 0, 0}, .right = {{0.3f, 0.05f, 0.3f}}};
    return Animate({{0, Sprawled(-1)},
                    {0.25f, Sprawled(-1)},
                    {0.8f, sitting},
                    {1.05f, shakingHead(24)},
                    {1.22f, shakingHead(-24)},
                    {1.4f, shakingHead(16)},
                    {1.6f, shakingHead(0)},
                    {2, crouched},
                    {2.45f, {}, Ease::OutBack}});
}

void AddFlinchLayer(StateMachine& machine) {
    const Vec3 whole{1, 1, 1};
    // The chest is squashed to 0.88 and widened to 1.1 both ways, which nearly keeps its volume
    // (1.06).
    const Clip flinch =
        Clip(0.2f)
            .Rotation(kJointNames[kHead], {{0, {-36, 0, 10}}, {0.2f, {-14, 0, 0}}})
            .Stretch(kJointNames[kChest], {{0, whole}, {0.06f, {1.1f, 0.88f, 1.1f}, Ease::Out}, {0.2f, whole}});
    machine.BeginLayer();
    machine.Add("Steady");
    machine.Add("Flinch", flinch);
    // Restart lets a second hit during a flinch jolt again from the beginning.
    machine.FromAny("Flinch").On("Hit").Restart().Fade(0.04f);
    machine.From("Flinch", "Steady").After();
}

}  // namespace tide::moves
