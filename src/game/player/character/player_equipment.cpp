/*
 * Fills the hero's equipment slots and controls which weapon or tool model is visible. The Equip
 * methods go through Mount, which hides the previous model, stores the item and has it assign its
 * model under the given parent. Guns and bows share one slot but have separate parents. Hold then
 * shows a single model and hides the rest. The HasEquipped checks require an item with a
 * definition, so baseItemData can be read once they pass.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/render/renderer.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/all_items_data.h"
#include "game/core/data/item_instance.h"
#include "game/player/character/player.h"

namespace tide {
namespace {

bool HasDefinition(const ItemPtr& item) {
    return item && item->baseItemData;
}

bool IsBow(const ItemPtr& item) {
    return HasDefinition(item) && item->baseItemData->weaponType == WeaponType::Bow;
}

void ShowModel(const ItemPtr& item, bool shown) {
    if (item && item->itemModel) item->itemModel->SetActive(shown);
}

void Mount(ItemPtr& slot, ItemPtr item, Object* modelParent) {
    // Equipping the item that is already in the slot leaves its model as it is. A null item just
    // empties the slot.
    if (slot != item) ShowModel(slot, false);
    slot = std::move(item);
    if (slot) slot->AutoAssignItemModel(modelParent);
}

}  // namespace

void Player::EquipMeleeWeapon(ItemPtr item) {
    Mount(equippedMeleeWeapon, std::move(item), meleeWeaponsParent);
}

void Player::EquipAxe(ItemPtr item) {
    Mount(equippedAxe, std::move(item), axeParent);
}

void Player::EquipPickAxe(ItemPtr item) {
    Mount(equippedPickAxe, std::move(item), pickAxeParent);
}

void Player::EquipGun(ItemPtr item) {
    // The item is copied, not moved: arguments are evaluated in no fixed order, so a move could
    // empty it before IsBow looks at it.
    Mount(equippedGun, item, IsBow(item) ? bowsParent : gunWeaponsParent);
}

void Player::EquipBow(ItemPtr item) {
    // Replaces whatever gun was equipped, as both use this slot. The item is copied because it is
    // still needed below.
    Mount(equippedGun, item, bowsParent);
    if (!HasDefinition(item)) return;
    Log::Info("GuN INSTANNCE {}", item->baseItemData->itemName);
    NotifyGunEquipped(item);
}

void Player::EquipArmor(ItemPtr item) {
    Mount(equippedArmor, item, armorParent);
    if (HasDefinition(item)) SwitchArmorSkin(item->baseItemData->itemName);
}

bool Player::Unequip(const ItemInstance& item) {
    for (ItemPtr* slot : {&equippedGun, &equippedMeleeWeapon, &equippedArmor, &equippedAxe, &equippedPickAxe}) {
        // Matched by uniqueID and not by pointer, so another instance object with the same ID also
        // finds the slot.
        if (!*slot || (*slot)->uniqueID != item.uniqueID) continue;
        // The first skin is what he wears under any armor.
        if (slot == &equippedArmor && !armorsSkins.empty()) SwitchArmorSkin(armorsSkins.front()->object().Name());
        // Hides the model and clears the slot; with no item there is no parent to name.
        Mount(*slot, nullptr, nullptr);
        return true;
    }
    // The item was in none of the slots, and nothing has changed.
    return false;
}

bool Player::HasEquippedMelee() const {
    return HasDefinition(equippedMeleeWeapon);
}

bool Player::HasEquippedGun() const {
    return HasDefinition(equippedGun);
}

bool Player::HasEquippedArmor() const {
    return HasDefinition(equippedArmor);
}

bool Player::HasEquippedAxe() const {
    return HasDefinition(equippedAxe);
}

bool Player::HasEquippedPickAxe() const {
    return HasDefinition(equippedPickAxe);
}

void Player::SwitchArmorSkin(std::string_view armorName) {
    const auto skin = std::ranges::find_if(armorsSkins, [armorName](const SkinnedMeshRenderer* candidate) {
        return EqualsIgnoringCase(candidate->object().Name(), armorName);
    });
    if (skin == armorsSkins.end()) {
        // The body keeps its present mesh when no skin has that name.
        return Log::Warning("[Player] Armor skin '{}' not found in armorSkins list!", armorName);
    }
    // Only the mesh is swapped, so the renderer keeps its other settings.
    bodyRenderer->mesh = (*skin)->mesh;
}

void Player::DisableAllItemModels() {
    Hold(nullptr);
}

// Compares each direct child of the five parents with the held model, so a model has to hang
// directly under one of them to be shown. Null matches no child and hides them all. Holding an axe
// thus also hides the sword and the gun.
void Player::Hold(const ItemPtr& item) {
    const Object* held = item ? item->itemModel.Get() : nullptr;
    for (const auto& holder : {meleeWeaponsParent, gunWeaponsParent, axeParent, pickAxeParent, bowsParent}) {
        if (!holder) continue;
        for (Object* model : holder->Children()) model->SetActive(model == held);
    }
}

void Player::HideAllTools() {
    for (Object* tool : tools.tools) tool->SetActive(false);
}

// An empty result means that no ammunition is known: SpendAmmo then refuses the shot and
// GetCurrentAmmoCount reports 0. A bow gets its fixed name before its ammunition ID is looked at.
std::string Player::GetAmmoName() const {
    if (!HasEquippedGun()) return {};
    if (IsBow(equippedGun)) return "Arrow";
    const std::string& id = equippedGun->baseItemData->ammoTypeID;
    if (id.empty()) return {};
    if (const ItemData_Scriptable* ammo = gamePlayController->allItemsData->GetItemByID(id)) return ammo->itemName;
    Log::Warning("Ammo with ID '{}' not found in AllItemsData", id);
    return {};
}

int Player::GetCurrentAmmoCount() const {
    const std::string ammoName = GetAmmoName();
    return ammoName.empty() ? 0 : GetResourceCount(ammoName);
}

}  // namespace tide
