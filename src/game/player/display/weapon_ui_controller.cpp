/*
 * Turns the player's equipment and combat events into changes of the weapon panel. `Initiliaze`
 * subscribes the handlers; both equip handlers go through `ShowWeapon`, and a gun then adds its
 * ammunition icon and count. A reload starts a routine that drains the overlay frame by frame. The
 * player found in `Initiliaze` is kept, because the gun handler asks it for the ammunition.
 */
#include "game/player/display/weapon_ui_controller.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/all_items_data.h"
#include "game/core/data/item_instance.h"
#include "game/player/character/player.h"
#include "game/player/character/player_combat.h"

namespace tide {

// Both the player and his combat component are checked before the first subscription, so a failure
// leaves no handler half connected.
void WeaponUIController::Initiliaze() {
    player_ = gamePlayController->player;
    if (!player_) return Log::Error("❌ WeaponUIController: player == null!");
    auto* combat = player_->object().Get<PlayerCombat>();
    if (!combat) return Log::Error("❌ WeaponUIController: playerCombat == null!");

    player_->OnGunEquipped.Subscribe(this, &WeaponUIController::OnGunEquippedHandler);
    player_->OnMeleeEquipped.Subscribe(this, &WeaponUIController::OnMeleeEquippedHandler);
    player_->OnNoWeaponEquipped.Subscribe(this, &WeaponUIController::OnNoWeaponEquippedHandler);
    combat->OnReloadStarted.Subscribe(this, &WeaponUIController::HandleReloadStarted);
    combat->OnAmmoChanged.Subscribe(this, &WeaponUIController::HandleAmmoChanged);
}

// Returns false, with nothing changed, if one of the four essential widgets is unset. The
// ammunition container is optional and does not affect the result.
bool WeaponUIController::ShowWeapon(const ItemPtr& weapon, bool ranged) {
    if (!weaponHUD || !reloadOverlay || !weaponIcon || !weaponDurability) return false;
    weaponHUD->SetActive(true);
    weaponIcon->sprite = weapon->baseItemData->itemSprite;
    reloadOverlay->object().SetActive(ranged);
    weaponDurability->SetMax(static_cast<float>(weapon->baseItemData->maxDurability));
    weaponDurability->SetValue(static_cast<float>(weapon->durability));
    if (ammoContainer) ammoContainer->SetActive(ranged);
    return true;
}

void WeaponUIController::OnGunEquippedHandler(ItemPtr equip) {
    if (!ShowWeapon(equip, true)) return;
    const ItemData_Scriptable* ammo = gamePlayController->allItemsData->GetItemByName(player_->GetAmmoName());
    if (ammo && ammoIcon) ammoIcon->sprite = ammo->itemSprite;
    // The equip event carries no count, so it is fetched here; otherwise the old weapon's number
    // would stay until the next change.
    HandleAmmoChanged(player_->GetCurrentAmmoCount());
}

void WeaponUIController::OnMeleeEquippedHandler(ItemPtr melee) {
    ShowWeapon(melee, false);
}

void WeaponUIController::OnNoWeaponEquippedHandler() {
    if (weaponHUD) weaponHUD->SetActive(false);
    if (ammoContainer) ammoContainer->SetActive(false);
}

void WeaponUIController::HandleAmmoChanged(int newCount) {
    constexpr Color kRed{1, 0, 0, 1};
    if (!ammoCount) return;
    ammoCount->text = std::to_string(newCount);
    ammoCount->color = newCount > 0 ? kWhite : kRed;
}

void WeaponUIController::HandleReloadStarted(float startTime, float duration) {
    if (!reloadOverlay) return;
    // The earlier routine must end first, or two of them would write different fills to the same
    // overlay.
    reloadRoutine_.Stop();
    reloadRoutine_ = Start(EmptyOverlay(startTime, duration));
    Log::Info("RELOAD STARTED");
}

// The fill follows the clock and not a count of frames. With a start at 10 and a duration of 2, it
// is 0.75 at 10.5. A duration of zero skips the loop.
Routine WeaponUIController::EmptyOverlay(float startTime, float duration) {
    while (Time::Now() < startTime + duration) {
        reloadOverlay->fillAmount = 1 - InverseLerp(startTime, startTime + duration, Time::Now());
        co_await NextFrame();
    }
    // The last pass of the loop still leaves a sliver, which this clears.
    reloadOverlay->fillAmount = 0;
}

}  // namespace tide
