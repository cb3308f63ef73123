#pragma once

#include <vector>

#include "engine/scene/prefab.h"
#include "game/core/common/hit_flash.h"

namespace tide {

class Animator;
class FeedBacks_Controller;
class GamePlayController;
class ParticleEffect;
class Slider;
struct TowerData;

/// A weapon that turns and fires by itself: a raider turret, or the top of one of the player's towers.
class CannonScript : public Component {
public:
    enum class CannonType { EnemyCannon, PlayerCannon, IntroCannon, Destroyable };

    CannonType cannonType = CannonType::EnemyCannon;
    Ref<Object> parent;  ///< The root, destroyed after the turret.
    Ref<Object> top;     ///< The part that turns.
    Ref<Object> shootPosition;
    Ref<Object> arrow;  ///< Lies loaded between finding a target and the shot.
    Ref<ParticleEffect> muzzle;
    Ref<Animator> animator;
    Ref<Animator> bowAnimator;

    // A tower takes its range and damage from its `TowerData` instead.
    Prefab bullet;
    int fov = 0;  ///< The squared range.
    int towerDamage = 0;

    bool alive = false;
    float health = 0;  ///< Only a `Destroyable` starts from `maxHealth`.
    float maxHealth = 0;
    int experience = 0;

    Ref<FeedBacks_Controller> feedBacks;
    Ref<Object> canvas;
    Ref<Slider> healthBar;
    std::vector<Ref<Object>> destroyedObjects;  ///< Shown when it is destroyed.
    std::vector<Ref<Object>> hiddenObjects;
    Renderers mesh;
    Material defaultMaterial;
    Material hitMaterial = Material::Flash();

    void SetInitialHealth();
    void TakeDamage(int damage);
    void ShootFunction();

private:
    void OnEnable() override;
    void OnStart() override;

    Routine Watch();
    Object* FindTarget() const;
    Routine TurnToTarget();
    float Interval() const;
    void PlayFeedback(std::string_view name);
    void Collapse();

    Ref<GamePlayController> gamePlayController_;
    Ref<Object> currentEnemy_;
    const TowerData* towerData_ = nullptr;
    RoutineHandle watching_;
};

/// Passes the event "Shoot" of a turret's firing clip on to the turret.
class ShootScript : public Component {
public:
    Ref<CannonScript> parentCannon;

    void Shoot();

private:
    void OnCreate() override;
};

}  // namespace tide
