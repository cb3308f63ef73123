/*
 * Decides whether the equipped gun or bow may shoot, times the shot and launches the projectiles.
 * StartRangedAttack sets the animation and starts FinishShot, which keeps isShooting_ up until its
 * wait is over. PerformRangedShot does the launching: it pays through SpendAmmo first and then
 * lets Fire send one projectile from each shoot point. Those points are read from
 * player->weaponGo, which ActivateCurrentWeaponSet fills, so that has to run before the shot.
 */
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/feedback/feedback_player.h"
#include "engine/math/random.h"
#include "engine/render/particles.h"
#include "engine/storage/enum_names.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/all_items_data.h"
#include "game/core/data/item_instance.h"
#include "game/core/sound/sound_manager.h"
#include "game/player/character/player.h"
#include "game/player/character/player_combat.h"
#include "game/player/enemies/enemy_script.h"
#include "game/player/projectiles/bullet_script.h"

namespace tide {
namespace {

/// The value of "ShootType" that picks the weapon's stance.
float StanceOf(WeaponType type) {
    switch (type) {
        case WeaponType::Rifle: return 0;
        case WeaponType::Pistol: return 1;
        case WeaponType::Bow: return 2;
        // An unlisted type is logged and takes the rifle's stance.
        default: Log::Warning("[StartRangedAttack] Unknown weapon type: {}", EnumName(type)); return 0;
    }
}

/// The most that a shot strays in pitch and in yaw, in degrees.
float SpreadOf(const ItemData_Scriptable& gun) {
    constexpr float kWidestSpread = 10;
    // An accuracy of 100 or more gives no spread, and 0 or less gives the full 10 degrees. The
    // clamp keeps odd values from making the spread negative or wider than that.
    return gun.ignoreAccuracy ? 0 : kWidestSpread * (1 - Clamp01(gun.accuracy / 100));
}

}  // namespace

bool PlayerCombat::CanShoot() const {
    // The order matters: HasAmmo dereferences the equipped gun, so HasEquippedGun must have passed
    // first.
    if (!HasLiveTarget() || !player->HasEquippedGun() || !HasAmmo()) return false;
    const float distance = Distance(object().Position(), currentEnemy->object().Position());
    // A target at exactly the minimum distance is already too close.
    return distance > minRangedAttackDistance && IsEnemyWithinShootAngle();
}

bool PlayerCombat::HasAmmo() const {
    if (!gamePlayController || !gamePlayController->resourcesData) return false;
    const ItemData_Scriptable& gun = *player->equippedGun->baseItemData;
    // Without an ammunition ID only a bow can pass, and only with arrows in stock.
    if (gun.ammoTypeID.empty()) return gun.weaponType == WeaponType::Bow && player->GetResourceCount("arrow") > 0;

    const ItemData_Scriptable* ammo = gamePlayController->allItemsData->GetItemByID(gun.ammoTypeID);
    if (!ammo) Log::Warning("Ammo with ID '{}' not found", gun.ammoTypeID);
    // Stock is counted by item name, hence the lookup by ID. One unit is enough here, while
    // SpendAmmo asks for one per barrel.
    return ammo && player->GetResourceCount(ammo->itemName) > 0;
}

bool PlayerCombat::IsEnemyWithinShootAngle() const {
    if (!HasLiveTarget()) return false;
    const Vec3 toEnemy = currentEnemy->object().Position() - object().Position();
    // The limit applies whether he runs or stands, despite its name.
    return Angle(object().Forward(), toEnemy) <= maxShootAngleWhileRunning;
}

void PlayerCombat::StartRangedAttack() {
    // Keeps HandleAttackDecisions from starting a second shot while this one runs.
    isShooting_ = true;
    animator_->SetBool("IsShooting", true);
    animator_->SetFloat("ShootType", StanceOf(player->equippedGun->baseItemData->weaponType));
    Start(FinishShot());
}

Routine PlayerCombat::FinishShot() {
    animator_->SetTrigger("Shoot");
    // Taken before the wait, so the attackRate interval counts from the start of the shot and not
    // from its end.
    lastRangedAttackTime_ = Time::Now();
    const auto seconds = static_cast<float>(player->equippedGun->accuracy);
    co_await WaitSeconds(seconds);
    isShooting_ = false;
    gamePlayController->StartCooldownFill(seconds);
}

void PlayerCombat::PerformRangedShot() {
    Log::Info("[Shoot] PerformRangedShot called.");
    if (!gamePlayController || !gamePlayController->resourcesData) {
        return Log::Warning("[Shoot] GamePlayController or resourcesData is missing.");
    }
    const ItemPtr gun = player->equippedGun;
    // Each shoot point is a barrel that fires its own projectile and costs its own unit: two
    // points use two units per shot.
    const int barrels = static_cast<int>(player->weaponGo.shootPoint.size());
    const bool hasProjectile = player->HasEquippedGun() && gun->baseItemData->ammoPrefab;

    // Ammunition goes only into a shot that can leave the gun.
    const bool isLoaded = hasProjectile && barrels > 0 && SpendAmmo(barrels);
    if (isLoaded) return Fire(gun);
    Log::Warning("[Shoot] Shot cancelled. Reason: {}{}{}", isLoaded ? "" : "No ammo / prefab. ",
                 hasProjectile ? "" : "Bullet prefab is null. ", barrels > 0 ? "" : "Shoot point is missing.");
}

// All or nothing: with 3 needed and 2 owned, nothing is taken and no event is raised.
bool PlayerCombat::SpendAmmo(int amount) {
    const std::string ammoName = player->GetAmmoName();
    if (ammoName.empty()) return false;
    const int owned = player->GetResourceCount(ammoName);
    if (owned < amount) {
        Log::Info("Not enough ammo: need {}, but have {}", amount, owned);
        return false;
    }
    player->RemoveFromResourceCount(ammoName, amount);
    OnReloadStarted.Raise(Time::Now(), player->equippedGun->baseItemData->attackRate);
    // Listeners get the amount left after the shot: 10 owned and 2 spent reports 8.
    OnAmmoChanged.Raise(owned - amount);
    return true;
}

// Takes its own ItemPtr, so the experience at the end goes to the gun that fired, even if wear has
// changed the slot by then.
void PlayerCombat::Fire(ItemPtr gun) {
    const ItemData_Scriptable& definition = *gun->baseItemData;
    const int damage = definition.baseDamage + gun->damageBonus;
    const float spread = SpreadOf(definition);
    for (const Object* shootPoint : player->weaponGo.shootPoint) {
        // Drawn anew for each barrel, so the projectiles of one shot spread apart.
        const float pitch = Random().Range(-spread, spread);
        const float yaw = Random().Range(-spread, spread);
        const Quat aim = LookRotation(Euler(pitch, yaw, 0) * shootPoint->Forward());
        BulletScript::Fire(definition.ammoPrefab, shootPoint->Position(), aim, damage, &object());
        if (auto* flash = shootPoint->GetInChildren<ParticleEffect>()) flash->Play();
    }

    gamePlayController->soundManager->PlayShootSound(definition.shootSounds);
    if (rangedAttackFeedback) rangedAttackFeedback->Play();
    // Wear and experience count once per shot, however many barrels fired.
    gamePlayController->DecreaseItemDurability(gun, 1);
    gun->GainExperience(1);
}

}  // namespace tide
