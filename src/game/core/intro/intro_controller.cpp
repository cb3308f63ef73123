/*
 * Plays the intro's camera moves and the island's blasts as routines that pause between their
 * steps. A close look and a trip both leave the camera following and looking at their target,
 * while zooms run as routines of their own beside the look. For a trip the camera follows
 * `transitionGo`, which slides from the old target to the new one.
 */
#include "game/core/intro/intro_controller.h"

#include <algorithm>

#include "engine/camera/virtual_camera.h"
#include "engine/render/particles.h"
#include "engine/scene/object.h"
#include "game/core/sound/sound_manager.h"

namespace tide {
namespace {

constexpr float kNearDistance = 10;
constexpr float kFarDistance = 20;
constexpr float kZoomSeconds = 0.5f;
constexpr float kCloseLookSeconds = 4;
constexpr float kTravelSeconds = 1;
constexpr float kSecondsBetweenBlasts = 0.5f;

}  // namespace

Routine IntroController::DestroyIsland(int minCount, int maxCount) {
    const int parts = static_cast<int>(std::min(explosions.size(), islandBases.size()));
    // Counts down from the last part: 0 and 5 give parts 4, 3, 2, 1, 0, and with only three pairs
    // in the lists 2, 1, 0.
    for (int part = std::min(maxCount, parts) - 1; part >= std::max(minCount, 0); --part) {
        explosions[part]->object().SetActive(true);
        islandBases[part]->SetActive(false);
        soundManager->ExplosionSound();
        co_await WaitSeconds(kSecondsBetweenBlasts);
    }
}

void IntroController::AimCamera(Object* target) {
    vCamera->follow = vCamera->lookAt = target;
}

Routine IntroController::ChangeCameraFollow(Ref<Object> target) {
    // Started rather than awaited, so the zoom in takes the first half second of the four-second
    // look and is over before the zoom out writes the same distance.
    Start(FOV_Decrease());
    AimCamera(target);
    co_await WaitSeconds(kCloseLookSeconds);
    Start(FOV_Increase());
}

Routine IntroController::CameraTransfer(Ref<Object> target) {
    // Read before the camera is aimed at `transitionGo`, which overwrites `follow`. A camera that
    // follows nothing yet starts at the target itself.
    const Vec3 from = (vCamera->follow ? vCamera->follow : target)->Position();
    transitionGo->SetPosition(from);
    AimCamera(transitionGo);
    co_await Tween(kTravelSeconds, [this, from, target](float t) {
        // The target may be destroyed on the way; `transitionGo` then stops where it is and the
        // camera stays on it.
        if (target) transitionGo->SetPosition(Lerp(from, target->Position(), t));
    });
    if (target) AimCamera(target);
}

Routine IntroController::FOV_Increase() {
    return Zoom(kFarDistance);
}

Routine IntroController::FOV_Decrease() {
    return Zoom(kNearDistance);
}

Routine IntroController::Zoom(float distance) {
    const float start = vCamera->distance;
    co_await Tween(kZoomSeconds, [this, start, distance](float t) { vCamera->distance = Lerp(start, distance, t); });
}

}  // namespace tide
