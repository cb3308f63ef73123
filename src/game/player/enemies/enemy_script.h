#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/floating_text.h"
#include "game/core/common/hit_flash.h"
#include "game/player/enemies/bot_type.h"

namespace tide {

class Animator;
class EnemyType;
class FeedbackPlayer;
class GamePlayController;
class NavAgent;
class Slider;

using EnemyDeathHandler = Event<>;

/// A raider, spider or boss: it hunts the player and the squad, flinches at hits, and dies once.
class EnemyScript : public Component {
public:
    Ref<NavAgent> navMeshAgent;
    Ref<Animator> animator;
    Ref<EnemyType> enemyType;
    Ref<Object> parent;  ///< The root, which is turned toward the target and destroyed at the end.
    std::string enemyID = "Default";

    float Health = 0;
    float maxHealth = 0;
    bool alive = false;   ///< From the first frame on.
    bool hitted = false;  ///< For a moment after each hit.
    EnemyDeathHandler OnDeath;

    BotType botType;
    int damage = 0;               ///< Of a blow.
    int fov = 0;                  ///< The squared distance within which it notices a target.
    float remainingDistance = 0;  ///< It strikes when its path to the target is no longer than this.
    float zoneRadius = 0;         ///< A blow lands on a target that is still this near.
    LayerMask obstacleMask;       ///< What hides the player from it.
    bool taskBot = false;         ///< Waits to be sent somewhere instead of thinking from the start.
    Ref<Object> currentEnemy;
    bool playerIsNear = false;  ///< The target is inside `zoneRadius`.

    int experience = 0;
    Prefab experiencePrefab;
    std::vector<Prefab> loots;
    LootType lootType = LootType::None;
    std::vector<Prefab> scriptedLoots;

    Renderers mesh;
    Material hitMaterial = Material::Flash();
    Material hiddenMaterial;
    std::vector<Material> defaultMaterials;
    Ref<Slider> healthBar;
    Ref<Object> canvas;
    FloatingText damageNumbers;
    Ref<FeedbackPlayer> feedBacks;
    Ref<ParticleEffect> dieParticle;
    Prefab stonesParticle;
    Ref<Object> stonesParticlePos;
    Prefab triggerDrop;

    /// Brings it to life at full health.
    void SetBotProperties();
    void StartingCheckPlayer();
    /// Sets off along the agent's path, unless it is dead, attacking or reeling from a hit.
    void Move();
    /// Runs to a point, and starts thinking there.
    void SetDestination(Vec3 destination);
    /// Whether a soldier or the exposed player is within `fov`, in sight or not.
    bool HasDefenderInRange() const;
    /// Keeps its course until a target comes within range, and then starts thinking.
    Routine CheckWhilePlayerIsNotVisible();
    /// Makes for the player a second from now.
    void InvokeWaveAttack();

    void TakeDamage(int amount, std::string_view type = "None");
    void Die();
    void KillByExplosion(Vec3 explosionPos);

    // Events of its clips.
    void AttackAnimationVoid();
    void PunchingFalse() { punching_ = false; }
    void StopAttack();
    void Shoot();
    void ShakeCamera();
    void StonesParticle();
    void DropTrigger();

private:
    void OnCreate() override;
    void OnStart() override;
    bool IsBoss() const;

    Routine CheckPlayer();
    float ScanTargets();
    bool CanSee(const Object& target) const;
    bool IsInZone(const Object* target) const;
    bool ManoeuvreWithGun(float sqrDistance);
    bool CloseIn();
    Routine Aim();
    Routine AttackAnimation();
    Routine MoveToDestination(Vec3 destination);
    void WaveAttack();
    void Stop();
    void PoseGun(Vec3 position, Vec3 angles);
    void SetHidden(bool hidden);

    void ShowHit(int amount);
    Routine Flash();
    void ShowOwnMaterials();
    Routine StopByHit();
    void Fall(float dieType);
    void DropRewards();
    Routine Vanish();

    Ref<GamePlayController> gamePlayController_;
    int lootDropChance_ = 0;
    bool botHidden_ = false;
    bool punching_ = false;
    bool reeling_ = false;
    bool deathNotified_ = false;
    RoutineHandle thinking_, attack_, hitTimer_;
};

}  // namespace tide
