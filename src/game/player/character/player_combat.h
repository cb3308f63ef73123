#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/prefab.h"

namespace tide {

class AimConstraint;
class Animator;
class Buyzone;
class DestroyableObject;
class EnemyScript;
class FeedbackPlayer;
class GamePlayController;
class ItemProcessor;
class NavAgent;
class Player;
class ResourceScript;
class StackPool;
struct ItemInstance;
using ItemPtr = std::shared_ptr<ItemInstance>;

/// Drives the hero each physics step: walks him by the joystick, picks his target and attacks it, and sets him to
/// work on whatever he stands beside. Blows and shots land from the events of his animations.
class PlayerCombat : public Component {
public:
    enum class WeaponDisplayMode { None, Melee, Gun };

    Ref<Player> player;
    Ref<GamePlayController> gamePlayController;

    float enemyDetectRadius = 10;
    LayerMask enemyLayerMask;     ///< Where enemies are looked for.
    LayerMask obstacleLayerMask;  ///< What blocks his sight.
    float enemySwitchThreshold = 1;
    float maxShootAngleWhileRunning = 70;  ///< Degrees.
    float meleeRange = 2;                  ///< How far a blow lands, whatever the range at which it starts.
    float minRangedAttackDistance = 3;
    Ref<AimConstraint> multiAimConstraint;
    Ref<Object> aimTarget;
    Ref<FeedbackPlayer> meleeAttackFeedback, rangedAttackFeedback, mineFeedbacks;

    float collectHitRadius = 1.7f;
    LayerMask resourceMask;               ///< What a chop can hit.
    Ref<Object> itemTakingPosition;       ///< Where flying goods leave from and arrive.
    std::vector<Prefab> resourcePrefabs;  ///< Their models, named like the resources.

    Ref<EnemyScript> currentEnemy;
    bool enemyIsNear = false;
    bool isCollecting = false;  ///< He is gathering or breaking something.
    bool isDestroying = false;
    bool cutSceneActive = false;  ///< Freezes all of this.
    WeaponDisplayMode lastWeaponMode = WeaponDisplayMode::None;
    Ref<Object> lastActiveWeaponModel;

    Event<float, float> OnReloadStarted;  ///< With the start time and the duration.
    Event<int> OnAmmoChanged;             ///< With what is left.

    bool CanMelee() const;
    bool CanShoot() const;
    bool IsEnemyWithinShootAngle() const;
    /// Whether a blow struck now would land on `target`.
    bool IsWithinReach(const Object& target) const;
    /// Shows the weapon that suits the fight.
    void ActivateCurrentWeaponSet();
    /// Breaks off whatever he is doing, and forgets his target.
    void StandDown();
    /// Walks him there as part of a cut scene.
    Routine MoveToDestination(Vec3 destination);
    /// Halts that walk wherever he is, and gives him back to the fight.
    void EndScriptedWalk();

    /// The worn tool that works a node with that tag, or none.
    ItemPtr ToolFor(const Object& node) const;
    /// Takes up the tool and makes `node` the one that the next swing is meant for.
    void BeginCollecting(ResourceScript& node);
    /// Whether the smash under way lands its own blow on `target`.
    bool SmashLandsOn(const Object& target) const;
    /// Forgets an obstacle that has been cleared.
    void RemoveDestroyable(const Object& go);
    /// Null when no model has that name, in any letter case.
    const Prefab* GetPrefabByName(std::string_view objectName) const;
    /// Flies a pooled model of the resource from one point to another.
    Routine AnimateStack(std::string resourceName, Ref<Object> from, Ref<Object> to);

    // Events of his animations.
    void PerformMeleeDamage();
    void PerformRangedShot();
    void OnChopHit();
    void DestroyTheDestroyable();
    void OnDestroyAnimationEnd();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void HandleMovement();
    void UpdateLookAtEnemy();
    void HandleEnemyDetectionAndCombatState();
    void HandleAttackDecisions();
    void UpdateAnimationStates();
    void UpdateAimConstraint();
    void HandleDestroyableInteraction();
    void HandleResourceCollecting();
    void HandleBuilding();
    void HandleProcessing();
    void HandleCollectingProcessed();

    bool HasLiveTarget() const;
    EnemyScript* ScanSurroundings();
    bool CanSee(const Object& enemy) const;
    void LeaveCombat();
    void ExitBattleCamera();
    void EnterCombatIdle();
    void EnterNoWeaponIdle();
    void ResetAnimatorCombatStates();
    void ClearAnimatorFlags();

    void StartMeleeAttack();
    void StopMeleeAttack();
    Routine FinishBlow(float seconds);
    bool HasAmmo() const;
    void StartRangedAttack();
    Routine FinishShot();
    bool SpendAmmo(int amount);
    void Fire(ItemPtr gun);

    void BeginDestroying(Object& target);
    void CancelDestroy();
    /// The breakable that the smash under way strikes, while it can still be struck.
    DestroyableObject* SmashedBreakable() const;
    void CancelCollecting();
    void LeaveNode(const Object& zone);
    void TurnTo(const Object& target);
    Routine Turn(Quat rotation);

    void EnterExchangeZone(Object& zone);
    void LeaveExchangeZone(Object& zone);
    void AttemptBuild(Buyzone& zone);

    Ref<Animator> animator_;
    Ref<NavAgent> agent_;
    Ref<StackPool> stackPool_;
    Ref<Object> defaultSource_;
    Vec3 defaultOffset_;
    bool hasResetAimThisCycle_ = false;
    bool meleeTypeSelected_ = false;
    bool enemyIsAround_ = false;  ///< Seen or not.
    bool isAttacking_ = false, isShooting_ = false, isRunning_ = false, isIdle_ = false;
    float lastRangedAttackTime_ = 0;
    RoutineHandle blow_, turning_;
    Ref<const Object> turningTo_;

    std::vector<Ref<Collider>> destroyableTargets_, resourceTargets_;
    Ref<Object> currentDestroyable_;
    Ref<ResourceScript> currentResource_;
    Ref<Buyzone> currentBuyZone_;
    Ref<ItemProcessor> currentProcessorZone_, outputProcessorZone_;
    float buildTimer_ = 0, processorTimer_ = 0;
};

}  // namespace tide
