#pragma once

#include "engine/render/material.h"
#include "engine/scene/prefab.h"

namespace tide {

class ParticleEffect;

enum class BotWeapon { NoWeapon, Melee, Gun };
/// Only `Sniper` changes how a bot behaves.
enum class GunType { Pistol, SMG, HuntingRifle, Shotgun, AssaultRifle, Sniper, Bazooka, Minigun };
enum class LootType { None, Scripted };

/// A bot's weapon, whether it is shot or swung.
struct BotGunType {
    GunType gunType = GunType::Pistol;
    Ref<Object> gunObject;
    Material gunMaterial;
    float animDuration = 0;  ///< Picks the shooting clip.
    Ref<ParticleEffect> muzzleEffect;
    Ref<ParticleEffect> hiddenEffect;  ///< As a sniper vanishes or appears.
    Prefab bulletPrefab;
    Ref<Object> shootPoint;
    Vec3 gunRot, gunPos;  ///< The gun's local pose at a shot.
    Vec3 gunDefaultRot, gunDefaultPos;
    Vec3 offsetLook;  ///< Taken from the direction to the target, for a stance that does not face it squarely.
    int gunDamage = 0;
    float attackRange = 0;  ///< Squared.
    Ref<Object> meleeObject;
    int meleeDamage = 0;
};

struct BotType {
    BotWeapon botWeaponType = BotWeapon::NoWeapon;
    BotGunType gunType;
};

}  // namespace tide
