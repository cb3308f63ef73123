#pragma once

#include <optional>
#include <vector>

#include "engine/scene/prefab.h"
#include "game/core/common/hit_flash.h"

namespace tide {

class Animator;
class Collider;
class GamePlayController;
class Image;
class NavAgent;
class RigidBody;
class Text;

/// A simpler boss than a bot: it carries its own health bar, finds a hidden player, and topples as a ragdoll.
class BossScript : public Component {
public:
    Ref<NavAgent> navMeshAgent;
    Ref<Animator> animator;
    Ref<Object> parent;

    float Health = 0;
    float maxHealth = 0;  ///< Taken from `Health` at the start.
    bool alive = false;
    bool hitted = false;

    int damage = 0;
    float remainingDistance = 0;  ///< It strikes when its path to the target is no longer than this.
    float zoneRadius = 0;         ///< A blow lands on a target that is still this near.
    int experience = 0;
    std::vector<Prefab> loots;

    Renderers mesh;
    Material hitMaterial = Material::Flash();
    Material dieMaterial;
    Material defaultMaterial;
    Ref<Image> healthBar;
    Ref<Text> healthText;
    Ref<Object> canvas;
    std::vector<Ref<RigidBody>> rb;
    Ref<Collider> mainCollider;

    void TakeDamage(int amount);
    void KillByExplosion(Vec3 explosionPos);
    /// A light blow pushes the first body back; one of 100 or more blows them all away from `pos`.
    void EnableRagdoll(int force, std::optional<Vec3> pos = {});
    /// The moment of the attack clip at which the blow lands.
    void AttackAnimationVoid();

private:
    void OnStart() override;
    Routine Chase();
    void ChooseAction();
    bool IsTargetNear() const;
    Routine Attack();
    void Flinch();
    void Die(int force, std::optional<Vec3> blast);

    Ref<GamePlayController> gamePlayController_;
    Ref<Object> currentEnemy_;
    int lootDropChance_ = 0;
    bool punching_ = false;
};

}  // namespace tide
