#pragma once

#include "engine/scene/component.h"

namespace tide {

class GamePlayController;
class ShipBattleCameraController;
class TargetGroup;
class VirtualCamera;

/// How far a noise gain of 1 sways the camera, in world units.
inline constexpr float kNoisePerGain = 0.04f;

/// Switches the camera between following the player and framing a fight: the player with a target, or ships.
class VistarigCameraManager : public Component {
public:
    Ref<VirtualCamera> virtualCamera;
    Ref<TargetGroup> battleTargetGroup;
    Ref<ShipBattleCameraController> shipBattleCameraController;
    Ref<Object> normalFollowTarget;  ///< The player, unless both targets are set.
    Ref<Object> normalLookAtTarget;
    Ref<GamePlayController> gamePlayController;

    float farClipNormal = 200;
    float farClipBattle = 350;
    float normalFOV = 55;
    float battleFOVMin = 42;
    float battleFOVMax = 70;
    float fovSmoothTime = 0.35f;  ///< Seconds, as are the dampings, the wait and the duration below.

    float bodyDampingNormal = 0.4f;
    float bodyDampingBattle = 0.6f;
    float recenterWait = 0.08f;  ///< From taking a target to the battle tuning.
    float exitBlendDuration = 0.45f;
    float exitDampingBoost = 0.85f;
    bool disableDollyInBattle = true;

    /// Sets the lens from the size of the group, which runs from `minGroupSize` to `maxGroupSize` units.
    bool useManualBattleFOVMapping = false;
    float minGroupSize = 2;
    float maxGroupSize = 18;

    bool useNoise = true;
    float noiseAmpNormal = 0;
    float noiseFreqNormal = 0;
    float noiseAmpBattle = 0.5f;
    float noiseFreqBattle = 1.2f;

    void FocusOnPlayerAndEnemy(Object* player, Object* enemy, float playerWeight, float enemyWeight, float playerRadius,
                               float enemyRadius);
    void UpdateEnemyTarget(Object* enemy, float enemyWeight, float enemyRadius);
    /// Frames the ships of a sea battle.
    void StartEnableCameraBattle();
    void ExitBattleIfAny();
    void EnableNormalCamera();
    bool IsBattleCameraActive() const { return inBattle_; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;

    void ApplyNormalTuning();
    void ApplyNormalTargets();
    void ApplyBattleTuning();
    void ApplyBattleTargets();
    void SetNoise(float amplitude, float frequency);
    void EnterBattle();
    void MarkInBattle();
    void LeaveBattle();
    void SmoothToNormalFOV();
    void EaseFOVToward(float target);
    float GroupSize() const;

    Routine FrameShips();
    Routine BlendOutOfBattle();
    Routine SmoothFOV(float target);

    bool inBattle_ = false;
    float fovVelocity_ = 0;
    RoutineHandle fovRoutine_;
    RoutineHandle battleRoutine_;
    RoutineHandle exitRoutine_;
};

}  // namespace tide
