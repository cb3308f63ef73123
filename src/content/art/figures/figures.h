#pragma once

// Everyone who walks. Each builder adds a child named "Figure" that stands at its parent's origin and faces forward,
// with its state machine in place. Bind the clip events that the rules need with `Animator::Bind`.

#include <vector>

#include "engine/core/ref.h"
#include "engine/render/mesh.h"

namespace tide {

class AimConstraint;
class Animator;
class Object;
class ParticleEffect;
class SkinnedMeshRenderer;

struct Figure {
    Ref<Object> root;
    Ref<Animator> animator;
    Ref<SkinnedMeshRenderer> body;
    Ref<Object> carryPoint;  ///< In front of the chest, where goods fly to and from.
    float height = 0;
};

/// Something in a figure's hand. Its model has a `MeshRenderer`; all but `model` are empty unless it shoots.
struct HeldWeapon {
    Ref<Object> model;
    /// Fixed to the figure where the muzzle is when it takes aim, so they may be read at any time.
    std::vector<Ref<Object>> shootPoints;
    Ref<ParticleEffect> muzzleEffect;
};

/// The castaway.
///
/// Booleans: IsRunning, IsIdle, IsAttackingMelee, IsShooting. Floats: IdleType, MeleeAttackType (0..5),
/// ShootType (rifle, pistol, bow), ToolType (what "Chop" swings: axe, pickaxe, club).
/// Triggers: Idle, Run, Chop, Destroy, Shoot, Hit, Throw, Surprised, Die, StandUp.
/// Events: FootStepSound, SwooshSound, PerformMeleeDamage, MeleeAttack, PerformRangedShot, ChopSound, OnChopHit,
/// DestroyTheDestroyable, OnDestroyAnimationEnd.
struct HeroFigure : Figure {
    Ref<AimConstraint> aim;
    Ref<Object> aimTarget;
    /// Never shown themselves: the body borrows their meshes. Their objects are named like the body armors.
    std::vector<Ref<SkinnedMeshRenderer>> armorSkins;
    /// Each has a hidden child for every item of its kind, named like the item. Guns have "ShootPoint" children.
    Ref<Object> meleeWeaponsParent, axeParent, pickAxeParent, gunWeaponsParent, bowsParent, armorParent, helmetParent;
};
HeroFigure BuildHero(Object& parent);

/// Enemies of every shape answer to the same controls.
///
/// Floats: PunchType (0..5), HitType (0..4), DieType (0.25..1).
/// Triggers: Idle, Walk, Run, BossWalk, Melee, Punch, BossAttack, Shoot, Hit, Die.
/// Events: AttackAnimationVoid, PunchingFalse, Shoot; from the boss also ShakeCamera, StonesParticle, DropTrigger.
struct EnemyFigure : Figure {
    HeldWeapon weapon;        ///< Its model belongs at the origin of its parent, unturned.
    Ref<Object> impactPoint;  ///< Where a blow comes down.
};
enum class RaiderKind { Unarmed, Melee, Gun, Sniper, Captain };
EnemyFigure BuildRaider(Object& parent, RaiderKind kind);
EnemyFigure BuildSpider(Object& parent);
/// Makes the body and the moves that every figure of the kind shares, ahead of the first, and returns the body.
MeshPtr PrepareRaider(RaiderKind kind);
MeshPtr PrepareSpider();
EnemyFigure BuildBoss(Object& parent);

/// One of the player's squad. Its weapons start hidden, and each gun has an animator with the trigger "Shoot".
///
/// Triggers: Idle, Run, Hit, StandPistol_Shoot, Pistol_Shoot, Rifle_Idle, Rifle_Run, Rifle, NearAttack_1.
/// Events: AxeAttack.
struct SoldierFigure : Figure {
    Ref<AimConstraint> aim;
    Ref<Object> aimTarget;
    HeldWeapon axe, pickAxe, pistol, SMG, shotGun, rifle;
};
SoldierFigure BuildSoldier(Object& parent);

/// Triggers: Idle, Walk, Chop. Booleans: Carrying. Events: ChopTheTree.
Figure BuildLumberjack(Object& parent);

inline constexpr int kClientLooks = 4;
/// A customer of the battery shop; `look` wraps around. Triggers: Idle, Walk. Booleans: Carrying.
Figure BuildClient(Object& parent, int look);

}  // namespace tide
