#pragma once

#include <vector>

#include "engine/scene/prefab.h"
#include "game/core/common/hit_flash.h"
#include "game/player/data/army_data.h"

namespace tide {

class AimConstraint;
class Animator;
class GamePlayController;
class Image;
class NavAgent;
class ParticleEffect;
class Text;

/// A soldier of the player's squad: follows the player, shoots at the nearest enemy and chops at one that comes close.
class ArmyManScript : public Component {
public:
    Ref<NavAgent> navMeshAgent;
    Ref<Animator> animator;
    Ref<AimConstraint> pistolAim;
    Ref<Object> parent;  ///< The root, destroyed at death.
    Ref<Object> player;
    Vec3 offsetPlayerPos;  ///< Its place beside the player.
    float rotationSpeed = 0;

    float Health = 0;
    float maxHealth = 0;
    bool alive = false;
    bool hitted = false;  ///< For a moment after each hit, in which it does nothing.
    Ref<Object> closestEnemy;

    Currentweapon currentWeapon = Currentweapon::None;
    Prefab bullet;
    Ref<Object> axe, pickAxe, pistol, shotGun, SMG, rifle;
    Ref<Object> pistolFirePoint;  ///< Serves the SMG too, as `muzzleEffect` does.
    Ref<Object> rifleFirePoint;
    std::vector<Ref<Object>> shotGunFirePoint;
    Ref<ParticleEffect> muzzleEffect, rifle_muzzleEffect, shotgun_muzzleEffect;

    Renderers mesh;
    Material hitMaterial = Material::Flash();
    Material defaultMaterial;
    Ref<Object> canvas;
    Ref<Image> healthBar;
    Ref<Text> healthText;
    Prefab destroy;  ///< The effect that it vanishes in.

    void HitDamage(int damage);
    /// Sends it away at once, however much health or armor it has.
    void Dismiss();
    /// The moment of the melee clip at which the axe lands.
    void AxeAttack();
    void DisableAllWeapons() { Wield(nullptr); }
    /// Looks for the player again, and follows.
    void SetThePlayer();

private:
    struct Gun;

    void OnStart() override;
    void OnStep() override;

    Gun CurrentGun() const;
    void Wield(Object* weapon);
    void StandEasy();
    void TakeAim();
    void SwingAxe();
    void TurnToEnemy(float pace);
    Routine Follow();
    Routine KeepFiring();
    void Fire(const Gun& gun);
    void Die();

    Ref<GamePlayController> gamePlayController_;
    bool shooting_ = false;
    bool meelee_ = false;
    bool playerIsNear_ = false;
    RoutineHandle following_, hitTimer_;
};

}  // namespace tide
