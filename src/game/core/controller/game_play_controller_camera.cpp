// The controller's timed camera moves. They are not coordinated: the last one to aim the camera wins.

#include "engine/camera/virtual_camera.h"
#include "game/core/camera/camera_manager.h"
#include "game/core/controller/game_play_controller.h"
#include "game/player/character/player.h"
#include "game/player/character/player_combat.h"

namespace tide {
namespace {

constexpr float kTravelSeconds = 1;
constexpr float kHoldSeconds = 1;
constexpr float kQuickMoveSeconds = 0.5f;
constexpr float kTurnSeconds = 1;
// The distance that FOV_Decrease goes to, whatever it was before FOV_Increase.
constexpr float kNearDistance = 16;
constexpr float kShakeFrequency = 14;

}  // namespace

// The routines here change the camera's target only through this method, so the one check holds
// for all of them. Null leaves the camera with nothing to follow, as CameraShake needs.
void GamePlayController::AimCamera(Object* target) {
    // A move that began on land must not take the camera off the ships.
    if (playerShip) return;
    vCamera->follow = target;
    vCamera->lookAt = target;
}

// Needs a player; callers check for one or rely on it.
void GamePlayController::PauseCombat(bool paused) {
    player->playerCombat->cutSceneActive = paused;
}

// The camera follows `transitionGo` while that object is moved. The target's position is read anew
// at each step, so a walking target is still met at t = 1. If the target is destroyed on the way,
// `transitionGo` stops there, the time runs out, and the camera stays on it.
Routine GamePlayController::GlideCamera(Vec3 from, Ref<Object> target, float seconds) {
    AimCamera(transitionGo);
    transitionGo->SetPosition(from);
    co_await Tween(seconds, [this, from, target](float t) {
        if (target) transitionGo->SetPosition(Lerp(from, target->Position(), t));
    });
    if (target) AimCamera(target);
}

// With a second each way and a hold of one second, the visit takes about three seconds, with
// combat paused throughout.
Routine GamePlayController::VisitWithCamera(Ref<Object> target, float holdSeconds) {
    PauseCombat(true);
    co_await GlideCamera(player->object().Position(), target, kTravelSeconds);
    co_await WaitSeconds(holdSeconds);
    // Starts where `transitionGo` came to rest, even if the target has moved on during the hold.
    co_await GlideCamera(transitionGo->Position(), player->object(), kTravelSeconds);
    PauseCombat(false);
}

Routine GamePlayController::CameraTransfer(Ref<Object> target) {
    co_await VisitWithCamera(target, kHoldSeconds);
}

Routine GamePlayController::CameraTransfer(Ref<Object> target, int waitingTime) {
    co_await VisitWithCamera(target, static_cast<float>(waitingTime));
    player->SetControl(true);
}

Routine GamePlayController::CameraTransfer_ToPoint(Ref<Object> target, Ref<Object> fromPos) {
    PauseCombat(true);
    // Without a `fromPos` the move starts at the player.
    co_await GlideCamera(fromPos ? fromPos->Position() : player->object().Position(), target, kQuickMoveSeconds);
    PauseCombat(false);
}

Routine GamePlayController::CameraTransfer_ToPlayer() {
    if (player) AimCamera(&player->object());
    co_await NextFrame();
}

Routine GamePlayController::CameraShake(float duration, float magnitude) {
    AimCamera(nullptr);
    vCamera->noiseFrequency = kShakeFrequency;
    co_await Tween(duration, [this, duration, magnitude](float t) {
        // The strength falls by one per second, not in proportion to the magnitude: 2 over half a
        // second ends at 1.5, while 0.3 over one second is gone at t = 0.3. The maximum keeps it
        // from going negative.
        vCamera->noiseAmplitude = std::max(0.0f, magnitude - t * duration) * kNoisePerGain;
    });
    // The fade may end above zero, so the rest is cut off here.
    vCamera->noiseAmplitude = 0;
    AimCamera(&player->object());
}

Routine GamePlayController::FOV_Increase(float targetFov) {
    // Starting from the current distance lets the same code move the camera out or in, which
    // FOV_Decrease relies on.
    const float start = vCamera->distance;
    co_await Tween(kQuickMoveSeconds,
                   [this, start, targetFov](float t) { vCamera->distance = Lerp(start, targetFov, t); });
}

Routine GamePlayController::FOV_Decrease() {
    co_await FOV_Increase(kNearDistance);
}

Routine GamePlayController::CameraRotation(Vec3 newRotation) {
    const Quat start = vCamera->object().Rotation();
    const Quat end = Euler(newRotation);
    // Slerp makes one even turn between the two orientations, instead of blending three angles
    // separately.
    co_await Tween(kTurnSeconds, [this, start, end](float t) { vCamera->object().SetRotation(Slerp(start, end, t)); });
}

}  // namespace tide
