/*
 * Builds the key poses of each blow and strings them into clips. A strike is a wind-up, a contact
 * and a follow-through, with an optional sweep that tilts its streak. The body poses come from
 * Coiled and Lunging, which both start from Guard and differ in hips and feet. Blow times one
 * strike from a stance and back to it, Combo chains two with no guard between them, and both leave
 * the in-between poses to Animate.
 */
#include "content/art/figures/moves.h"

namespace tide::moves {
namespace {

constexpr Hand kOffHandForward{{-0.36f, 0.25f, 0.36f}};
constexpr Hand kOffHandBack{{-0.5f, 0.1f, -0.2f}};
constexpr Hand kOffHandTucked{{-0.3f, 0.18f, 0.2f}};

/// Leaning away on the back foot, to gather a blow.
Pose Coiled(Vec3 chest, Hand right, Hand left) {
    Pose pose = Guard();
    pose.hips = {0, -0.03f, -0.08f};
    // The pelvis turns by a quarter of the chest's angle and carries the chest with it: a chest at
    // 48 sits on a pelvis at 12, so the shoulders end up 60 round.
    pose.pelvis.y = chest.y / 4;
    pose.chest = chest;
    pose.right = right;
    pose.left = left;
    pose.leftFoot.position.y = 0.05f;
    return pose;
}

/// Stepping into the blow.
Pose Lunging(Vec3 chest, Hand right, Hand left) {
    Pose pose = Coiled(chest, right, left);
    pose.hips = {0, -0.11f, 0.15f};
    // Replacing the whole foot also drops the lift that Coiled gave it.
    pose.leftFoot = {{-0.18f, 0, 0.36f}};
    pose.rightFoot = {{0.19f, 0.03f, -0.13f}, 25};
    return pose;
}

Strike TwoHanded(Strike strike) {
    // At 1 Solve puts the left fist on the right hand's haft, so the left hand given in these
    // poses only counts while blending with a pose that has less.
    strike.windUp.twoHanded = strike.contact.twoHanded = strike.followThrough.twoHanded = 1;
    return strike;
}

}  // namespace

Strike Forehand() {
    return {Coiled({-6, 48, 0}, {{0.62f, 0.42f, 0}, 42, 105, -90}, kOffHandForward),
            Lunging({10, -8, 0}, {{0.26f, 0.26f, 0.48f}, 76, 12, -90}, kOffHandTucked),
            Lunging({14, -48, 0}, {{0.04f, 0.2f, 0.4f}, 86, -42, -90}, kOffHandBack), 12};
}

Strike Backhand() {
    // The sweep of 172 turns the streak nearly upside down about the line ahead, so it runs from
    // left to right, against the 12 of Forehand.
    return {Coiled({4, -48, 0}, {{-0.04f, 0.26f, 0.34f}, 62, -85, 90}, kOffHandBack),
            Lunging({10, 0, 0}, {{0.3f, 0.28f, 0.48f}, 78, 0, 90}, kOffHandTucked),
            Lunging({6, 40, 0}, {{0.7f, 0.3f, 0.2f}, 80, 65, 90}, kOffHandForward), 172};
}

Strike Overhead() {
    Strike strike{Coiled({-18, 22, 6}, {{0.5f, 0.78f, -0.04f}, -55, -10}, kOffHandForward),
                  Lunging({20, -14, 0}, {{0.22f, 0.4f, 0.48f}, 62, 6}, kOffHandTucked),
                  Lunging({32, -22, 0}, {{0.2f, 0.16f, 0.42f}, 78, 8}, kOffHandBack), 62};
    strike.windUp.shift.y = 0.1f;
    return strike;
}

Strike Thrust() {
    // The hand's yaw cancels the body's turn to keep the blade pointing ahead: chest 45, pelvis
    // 11.25 and yaw -52 leave about 4, and at contact -30, -7.5 and 34 leave about -4. With no
    // sweep, WithSlashes adds no streak.
    return {Coiled({-4, 45, 0}, {{0.44f, 0.16f, -0.06f}, 88, -52, -90}, kOffHandForward),
            Lunging({14, -30, 0}, {{0.5f, 0.36f, 0.44f}, 76, 34, -90}, kOffHandBack),
            Lunging({18, -36, 0}, {{0.54f, 0.38f, 0.43f}, 74, 42, -90}, kOffHandBack)};
}

Strike Uppercut() {
    Strike strike{Lunging({22, 35, 0}, {{0.55f, 0.02f, 0}, 98, 70, -140}, kOffHandForward),
                  Lunging({4, -10, 0}, {{0.26f, 0.3f, 0.48f}, 70, 10, -160}, kOffHandTucked),
                  Coiled({-16, -28, 0}, {{0.42f, 0.72f, 0.32f}, 8, 20, -180}, kOffHandBack), -35};
    strike.followThrough.shift.y = 0.14f;
    return strike;
}

Strike Punch() {
    return {Coiled({-8, 45, 0}, {{0.52f, 0.34f, -0.14f}}, kOffHandForward),
            Lunging({16, -32, 0}, {{0.42f, 0.42f, 0.48f}}, kOffHandTucked),
            Lunging({20, -42, 0}, {{0.42f, 0.38f, 0.48f}}, kOffHandBack)};
}

Strike LeftHook() {
    const Hand guarding = kOffHandTucked.Mirrored();
    return {Coiled({-4, -48, 0}, guarding, {{-0.66f, 0.36f, -0.05f}}),
            Lunging({14, 28, 0}, guarding, {{-0.36f, 0.44f, 0.48f}}),
            Lunging({18, 52, 0}, guarding, {{-0.1f, 0.4f, 0.42f}})};
}

Strike Kick() {
    const Hand balancing{{0.66f, 0.3f, -0.05f}};
    Strike strike{Coiled({18, 10, 0}, balancing, kOffHandForward), Coiled({-22, -10, 0}, balancing, kOffHandBack), {}};
    // Coiled lifts the left foot, but here that foot carries the weight, so it goes back to where
    // Guard has it.
    strike.windUp.leftFoot = strike.contact.leftFoot = Guard().leftFoot;
    strike.windUp.rightFoot = {{0.16f, 0.22f, -0.34f}, 60};
    strike.contact.hips = {0, -0.02f, 0.2f};
    // This puts the ankle about 0.5 from the hip joint, past the 0.469 that Reach allows a leg, so
    // the knee is all but straight.
    strike.contact.rightFoot = {{0.12f, 0.45f, 0.7f}, -70};
    // Copied only once the contact pose is complete, so that the hips and the standing foot carry
    // over and just the kicking foot rises further.
    strike.followThrough = strike.contact;
    strike.followThrough.rightFoot.position.y = 0.55f;
    return strike;
}

Strike Slam() {
    const Hand raised{{0.4f, 0.84f, -0.04f}, -150};
    const Hand down{{0.17f, 0.26f, 0.47f}, -60};
    Strike strike{Coiled({-22, 0, 0}, raised, raised.Mirrored()), Lunging({52, 0, 0}, down, down.Mirrored()), {}};
    strike.windUp.shift.y = 0.08f;
    strike.contact.hips.y = -0.2f;
    strike.followThrough = strike.contact;
    strike.followThrough.chest.x = 56;
    return strike;
}

Strike Fell() {
    return TwoHanded({Coiled({-8, 62, 0}, {{0.22f, 0.32f, 0.32f}, 48, 85, -90}, kOffHandTucked),
                      Lunging({12, -6, 0}, {{0.08f, 0.18f, 0.44f}, 76, 20, -90}, kOffHandTucked),
                      Lunging({9, 2, 0}, {{0.09f, 0.2f, 0.42f}, 73, 24, -90}, kOffHandTucked), 15});
}

Strike Dig() {
    Strike strike = TwoHanded({Coiled({-20, 38, 8}, {{0.3f, 0.52f, 0.3f}, -42, -45}, kOffHandTucked),
                               Lunging({28, -4, 0}, {{0.04f, 0.26f, 0.44f}, 58, 4}, kOffHandTucked),
                               Lunging({23, -2, 0}, {{0.04f, 0.29f, 0.43f}, 50, 4}, kOffHandTucked), 68});
    strike.windUp.shift.y = 0.06f;
    return strike;
}

Clip Blow(const Pose& stance, const Strike& strike, float contactTime, float seconds) {
    // The key times must rise, so `contactTime` has to lie between 0 and `seconds`. Contact at 0.4
    // of 1 second puts the wind-up at 0.288 and the follow-through at 0.568.
    return Animate({{0, stance},
                    {contactTime * 0.72f, strike.windUp, Ease::Out},
                    {contactTime, strike.contact, Ease::In},
                    {Lerp(contactTime, seconds, 0.28f), strike.followThrough, Ease::Out},
                    {seconds, stance}});
}

Clip Combo(const Strike& first, const Strike& second) {
    // For the times to rise, the first beat must come after 0.11, the second more than 0.16 after
    // the first, and the second before 0.87.
    return Animate({{0, Guard()},
                    {kComboFirstBeat - 0.11f, first.windUp, Ease::Out},
                    {kComboFirstBeat, first.contact, Ease::In},
                    {kComboFirstBeat + 0.07f, first.followThrough, Ease::Out},
                    {kComboSecondBeat - 0.09f, second.windUp},
                    {kComboSecondBeat, second.contact, Ease::In},
                    {kComboSecondBeat + 0.13f, second.followThrough, Ease::Out},
                    {1, Guard()}});
}

Clip Throw() {
    const Hand weapon = Guard().right;
    // Only the upper body gets tracks, so the hips and feet set by Coiled and Lunging never reach
    // the clip.
    return Animate({{0, Coiled({-14, -40, 0}, weapon, {{-0.52f, 0.74f, -0.15f}})},
                    {0.08f, Coiled({-16, -46, 0}, weapon, {{-0.52f, 0.76f, -0.2f}})},
                    {0.18f, Lunging({16, 30, 0}, weapon, {{-0.34f, 0.56f, 0.45f}}), Ease::In},
                    {0.36f, Lunging({20, 40, 0}, weapon, {{-0.16f, 0.16f, 0.4f}}), Ease::Out}},
                   BodyPart::UpperBody);
}

}  // namespace tide::moves
