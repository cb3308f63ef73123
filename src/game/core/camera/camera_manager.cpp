/*
 * Moves one virtual camera between its normal targets and a battle group, with a lens, damping and
 * noise for each state. Entering a fight switches the targets at once and the tuning after a short
 * wait. Leaving first fades the weight of the opponent, then switches back. `battleRoutine_` holds
 * a pending entry, `exitRoutine_` the fade and `fovRoutine_` the easing of the lens; starting an
 * entry or an exit stops the one under way. `inBattle_` stays set until the fade is over.
 */
#include "game/core/camera/camera_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/virtual_camera.h"
#include "engine/core/time.h"
#include "game/core/controller/game_play_controller.h"
#include "game/player/character/player.h"
#include "game/sea/battle/ship_battle_camera_controller.h"

namespace tide {
namespace {

constexpr float kMinLens = 1;
constexpr float kMaxLens = 179;
constexpr float kNormalGroupFOVMin = 35;
constexpr float kNormalGroupFOVMax = 85;
constexpr float kLensTolerance = 0.1f;
constexpr float kFollowedWeight = 1;
constexpr float kFollowedRadius = 0.5f;

/// The member that an exit from battle fades out.
TargetGroup::Member* FirstMemberBesides(TargetGroup& group, const Object* followed) {
    // Members whose target is gone are passed over. The result points into the list, so it must
    // not be kept once the list is replaced.
    for (TargetGroup::Member& member : group.members) {
        if (member.target && member.target != followed) return &member;
    }
    return nullptr;
}

}  // namespace

void VistarigCameraManager::OnCreate() {
    // Targets set by hand count only as a pair; if one is missing, the player replaces both.
    if ((normalFollowTarget && normalLookAtTarget) || !gamePlayController || !gamePlayController->player) return;
    normalFollowTarget = normalLookAtTarget = gamePlayController->player->object();
}

void VistarigCameraManager::OnStart() {
    if (!virtualCamera) return;
    ApplyNormalTuning();
    ApplyNormalTargets();
}

void VistarigCameraManager::ApplyNormalTuning() {
    virtualCamera->fieldOfView = std::clamp(normalFOV, kMinLens, kMaxLens);
    virtualCamera->damping = bodyDampingNormal;
    // The lower limit gives way to a narrower normal lens: 55 leaves it at 35, while 30 brings it
    // down to 30.
    virtualCamera->minGroupFieldOfView = std::min(normalFOV, kNormalGroupFOVMin);
    virtualCamera->maxGroupFieldOfView = kNormalGroupFOVMax;
    SetNoise(noiseAmpNormal, noiseFreqNormal);
}

void VistarigCameraManager::ApplyNormalTargets() {
    virtualCamera->farClip = farClipNormal;
    virtualCamera->follow = normalFollowTarget;
    virtualCamera->lookAt = normalLookAtTarget ? normalLookAtTarget : normalFollowTarget;
}

void VistarigCameraManager::ApplyBattleTuning() {
    virtualCamera->minGroupFieldOfView = battleFOVMin;
    virtualCamera->maxGroupFieldOfView = battleFOVMax;
    if (disableDollyInBattle) virtualCamera->maxDollyIn = 0;
    virtualCamera->damping = bodyDampingBattle;
    SetNoise(noiseAmpBattle, noiseFreqBattle);
}

void VistarigCameraManager::ApplyBattleTargets() {
    virtualCamera->farClip = farClipBattle;
    virtualCamera->follow = virtualCamera->lookAt = battleTargetGroup->object();
}

void VistarigCameraManager::SetNoise(float amplitude, float frequency) {
    // Without noise, the camera keeps whatever sway it was set up with.
    if (!useNoise) return;
    // A gain of 0.5 sways the camera by 0.02 units.
    virtualCamera->noiseAmplitude = amplitude * kNoisePerGain;
    virtualCamera->noiseFrequency = frequency;
}

void VistarigCameraManager::FocusOnPlayerAndEnemy(Object* player, Object* enemy, float playerWeight, float enemyWeight,
                                                  float playerRadius, float enemyRadius) {
    if (!virtualCamera || !battleTargetGroup || !player || !enemy) return;
    battleTargetGroup->members = {{player, playerWeight, playerRadius}, {enemy, enemyWeight, enemyRadius}};
    EnterBattle();
}

void VistarigCameraManager::UpdateEnemyTarget(Object* enemy, float enemyWeight, float enemyRadius) {
    if (!virtualCamera || !battleTargetGroup || !normalFollowTarget || !enemy) return;
    battleTargetGroup->members = {{normalFollowTarget, kFollowedWeight, kFollowedRadius},
                                  {enemy, enemyWeight, enemyRadius}};
    if (!inBattle_) EnterBattle();
}

void VistarigCameraManager::EnterBattle() {
    // An exit that is still blending would fade the new target out, and then end the new fight.
    exitRoutine_.Stop();
    ApplyBattleTargets();
    // Stopping the earlier wait leaves one pending change of tuning, counted from the latest call.
    battleRoutine_.Stop();
    battleRoutine_ = After(recenterWait, [this] { ApplyBattleTuning(); });
    MarkInBattle();
}

void VistarigCameraManager::MarkInBattle() {
    inBattle_ = true;
    // Brings the lens into the battle range without waiting for the tuning: 35 jumps to 42, and 55
    // stays.
    virtualCamera->fieldOfView = std::clamp(virtualCamera->fieldOfView, battleFOVMin, battleFOVMax);
}

void VistarigCameraManager::StartEnableCameraBattle() {
    exitRoutine_.Stop();
    battleRoutine_.Stop();
    battleRoutine_ = Start(FrameShips());
}

Routine VistarigCameraManager::FrameShips() {
    if (!virtualCamera || !battleTargetGroup) co_return;
    // The controller sets up the targets before the camera turns to the group, so that it does not
    // aim at the previous members.
    if (shipBattleCameraController) shipBattleCameraController->SetupBattleCameraTargets();
    ApplyBattleTargets();
    co_await WaitSeconds(recenterWait);
    ApplyBattleTuning();
    // Snaps after the tuning, so that the new limits already count. The battle is marked last:
    // coming from the normal camera, ExitBattleIfAny does nothing until the wait is over.
    virtualCamera->Snap();
    MarkInBattle();
}

void VistarigCameraManager::ExitBattleIfAny() {
    // Asked on every step without an enemy; starting the blend over each time, it would never end.
    if (inBattle_ && !exitRoutine_.IsRunning()) EnableNormalCamera();
}

void VistarigCameraManager::EnableNormalCamera() {
    // Without a normal target there is nothing to return to, so the battle view stays.
    if (!virtualCamera || !normalFollowTarget) return;
    battleRoutine_.Stop();
    exitRoutine_.Stop();
    exitRoutine_ = Start(BlendOutOfBattle());
}

Routine VistarigCameraManager::BlendOutOfBattle() {
    const TargetGroup::Member* fading =
        battleTargetGroup ? FirstMemberBesides(*battleTargetGroup, normalFollowTarget) : nullptr;
    // With no opponent left in the group there is no weight to fade, so the switch happens at
    // once.
    if (!fading) {
        LeaveBattle();
        SmoothToNormalFOV();
        co_return;
    }

    const float damping = virtualCamera->damping;
    virtualCamera->damping = exitDampingBoost;
    SmoothToNormalFOV();
    // Copies the starting weight and looks the member up again at every step, because the list may
    // be replaced during the fade and `fading` would then dangle.
    co_await Tween(exitBlendDuration, [this, weight = fading->weight](float t) {
        TargetGroup::Member* member = FirstMemberBesides(*battleTargetGroup, normalFollowTarget);
        // A smooth step that starts and ends gently: a weight of 2 is about 1.69 after a quarter
        // of the time and 1 at half.
        if (member) member->weight = weight * (1 - t * t * (3 - 2 * t));
    });
    LeaveBattle();
    virtualCamera->damping = damping;
}

void VistarigCameraManager::LeaveBattle() {
    ApplyNormalTargets();
    inBattle_ = false;
    ApplyNormalTuning();
}

void VistarigCameraManager::SmoothToNormalFOV() {
    // Two easings at once would share `fovVelocity_` and pull the lens twice in a frame.
    fovRoutine_.Stop();
    fovRoutine_ = Start(SmoothFOV(normalFOV));
}

Routine VistarigCameraManager::SmoothFOV(float target) {
    // Damping closes in ever more slowly, so the loop stops within a tenth of a degree and the
    // exact value is set after it.
    while (std::abs(virtualCamera->fieldOfView - target) > kLensTolerance) {
        EaseFOVToward(target);
        co_await NextFrame();
    }
    virtualCamera->fieldOfView = target;
}

void VistarigCameraManager::EaseFOVToward(float target) {
    float& lens = virtualCamera->fieldOfView;
    // `fovVelocity_` carries over from frame to frame, which keeps the motion smooth when the
    // target changes.
    lens = SmoothDamp(lens, target, fovVelocity_, fovSmoothTime, Time::Delta());
}

void VistarigCameraManager::OnLateFrame() {
    if (!inBattle_ || !useManualBattleFOVMapping || !virtualCamera || !battleTargetGroup) return;
    // With the default limits, a group 10 units across lies halfway between 2 and 18, which asks
    // for a lens of 56.
    EaseFOVToward(Lerp(battleFOVMin, battleFOVMax, InverseLerp(minGroupSize, maxGroupSize, GroupSize())));
}

float VistarigCameraManager::GroupSize() const {
    float size = 0;
    for (const TargetGroup::Member& a : battleTargetGroup->members) {
        for (const TargetGroup::Member& b : battleTargetGroup->members) {
            if (!a.target || !b.target) continue;
            const Vec3 apart = a.target->Position() - b.target->Position();
            // Pairs are visited in both orders, so the positive difference turns up without taking
            // absolute values. Height is left out, and the larger axis counts, not the diagonal: 6
            // by 8 units gives 8. Fewer than two targets give 0.
            size = std::max({size, apart.x, apart.z});
        }
    }
    return size;
}

}  // namespace tide
