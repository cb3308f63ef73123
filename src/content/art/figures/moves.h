#pragma once

// The repertoire of the two-legged figures.

#include <optional>

#include "content/art/figures/pose.h"
#include "engine/animation/state_machine.h"

namespace tide::moves {

/// Knees bent and weapon up: where every blow starts and ends.
Pose Guard();
/// Fists up.
Pose Brawl();
/// A long gun held low across the body.
Pose Port();
/// The boss's slouch.
Pose Hulk();
Pose Carry();

Clip Breathe(const Pose& stance, float seconds = 2);

struct Gait {
    float seconds;  ///< For two steps. The feet land at a quarter and at three quarters.
    float stride;
    float lift;
    float bounce;
    float lean;  ///< Degrees.
    float roll;  ///< Degrees from side to side.
};
inline constexpr Gait kRun{0.52f, 0.33f, 0.24f, 0.05f, 13, 2};
inline constexpr Gait kWalk{0.72f, 0.22f, 0.1f, 0.02f, 3, 3};
inline constexpr Gait kStomp{1.1f, 0.24f, 0.17f, 0.035f, 5, 8};

/// The arms swing freely.
Clip Travel(const Gait& gait, const Pose& stance = {});
/// The upper body keeps to `stance`.
Clip TravelHolding(const Gait& gait, const Pose& stance);

/// One blow, as the three poses that tell it.
struct Strike {
    Pose windUp, contact, followThrough;
    /// The side that a blade sweeps in from, in degrees: 0 right, 90 above, 180 left. None for a straight blow.
    std::optional<float> sweep;
};
Strike Forehand();
Strike Backhand();
Strike Overhead();
Strike Thrust();
Strike Uppercut();
Strike Punch();
Strike LeftHook();
Strike Kick();
/// Both fists onto the ground.
Strike Slam();
/// An axe into a trunk, and a pick into a rock.
Strike Fell();
Strike Dig();

/// From `stance` to the contact at `contactTime`, and back.
Clip Blow(const Pose& stance, const Strike& strike, float contactTime, float seconds);
inline constexpr float kComboFirstBeat = 0.33f;
inline constexpr float kComboSecondBeat = 0.6f;
/// Two blows in one second.
Clip Combo(const Strike& first, const Strike& second);

enum class Firearm { Rifle, Pistol, Bow };
/// The float track that is 1 while a clip takes aim.
inline constexpr const char* kAimTrack = "Aim";
inline constexpr float kReleaseTime = 0.15f;
/// The weapon points straight ahead, while the chest is turned aside by the weapon's aim offset.
Pose Aim(Firearm firearm);
/// Where the grip is in that pose, in the figure's space.
Vec3 AimedGrip(Firearm firearm);
/// Aims, lets fly at `kReleaseTime`, recoils and aims again.
Clip Shoot(Firearm firearm, float seconds, BodyPart part);

Clip Throw();
Clip Startle();
/// Reels from a blow that came from `side`: -1 left, 0 ahead, 1 right.
Clip Reel(const Pose& stance, float side);
Clip FallBack();
Clip FallForward();
Clip SpinAndFall();
/// From where `FallBack` ends.
Clip GetUp();

/// Adds a layer that jolts the head and chest at the trigger "Hit", whatever else they are doing.
void AddFlinchLayer(StateMachine& machine);

}  // namespace tide::moves
