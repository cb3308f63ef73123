// The player's items: the starter set, wearing them, and wearing them out.

#include <array>
#include <string_view>

#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/storage/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/all_items_data.h"
#include "game/core/data/inventory_data.h"
#include "game/core/interface/widgets.h"
#include "game/core/localization/localization_manager.h"
#include "game/core/save/save_controller.h"
#include "game/core/save/save_system.h"
#include "game/core/sound/sound_manager.h"
#include "game/player/character/player.h"
#include "game/player/display/weapon_ui_controller.h"

namespace tide {
namespace {

// DecreaseItemDurability and Wear have no use for this key; it tells InitializeInventory and
// IsFirstLaunch whether the game has been set up before, and InitializeInventory leaves it at 0.
constexpr std::string_view kFirstLaunchSetting = "IsFirstLaunch";
// Passed as the default when reading the setting, so an absent value can be told apart from a
// stored 0 or 1.
constexpr int kNeverSet = -1;

struct StarterItem {
    std::string_view name;
    std::string_view missingWarning;
    std::string_view wornMessage;
};

constexpr std::array kStarterItems{
    StarterItem{"Default_Melee", "⚠️ Default_Melee not found in AllItemsData.", "🗡️ Starter melee weapon equipped: "},
    StarterItem{"Default_Armor", "⚠️ Default_Armor not found in AllItemsData.", "🛡️ Starter armor equipped: "},
};

/// Returns the words that announce it, or none for a kind that the player has no slot for.
std::string_view PutOn(Player& player, const ItemPtr& item) {
    // The definition is dereferenced unchecked, so the item must be linked. Wear tests for that
    // itself, and EquipSavedEquipment takes its items from GetEquippedItems, which leaves out
    // unlinked ones.
    switch (item->baseItemData->craftItemType) {
        case CraftItemType::GunWeapon:
            // A bow is of the kind GunWeapon too, so the weapon type decides which of the two
            // equip calls it gets.
            item->baseItemData->weaponType == WeaponType::Bow ? player.EquipBow(item) : player.EquipGun(item);
            return "🔫 Equipped gun weapon: ";
        case CraftItemType::MeleeWeapon: player.EquipMeleeWeapon(item); return "🗡️ Equipped melee weapon: ";
        case CraftItemType::BodyArmor: player.EquipArmor(item); return "🛡️ Equipped armor: ";
        case CraftItemType::Axe: player.EquipAxe(item); return "🛡️ Equipped Axe: ";
        case CraftItemType::PickAxe: player.EquipPickAxe(item); return "🛡️ Equipped Pickaxe: ";
        default: return {};
    }
}

// Builds a separate list, so the result stays valid when the inventory changes afterwards.
// Unlinked items have no kind to compare and are left out.
std::vector<ItemPtr> ItemsOfKind(const InventoryData& inventory, CraftItemType kind) {
    std::vector<ItemPtr> matches;
    for (const ItemPtr& item : inventory.itemInstances) {
        if (item->baseItemData && item->baseItemData->craftItemType == kind) matches.push_back(item);
    }
    return matches;
}

}  // namespace

// Both 1 and an absent setting pass the first test, but any saved file turns the answer to false.
// Once InitializeInventory has run, the setting is 0 and the answer is false as well.
bool GamePlayController::IsFirstLaunch() {
    return Settings::GetInt(kFirstLaunchSetting, kNeverSet) != 0 && !SaveSystem::HasSavedFiles();
}

void GamePlayController::InitializeInventory() {
    *inventoryData = SaveSystem::LoadInventoryData();
    // Taken before the inventory may be replaced below, since it must describe what was loaded.
    const bool hasItems = !inventoryData->itemInstances.empty();
    // A settings store that was lost or damaged must not cost the player a saved inventory.
    const int setting = Settings::GetInt(kFirstLaunchSetting, kNeverSet);
    // A stored 1 means a first launch even when items were loaded. With no setting, the loaded
    // items decide: three items mean a returning player, none a new one.
    const bool firstLaunch = setting == 1 || (setting == kNeverSet && !hasItems);
    Log::Info("[FIRST LAUNCH] {}", firstLaunch ? "True" : "False");

    // A setting of 0 with an empty inventory is not a first launch, yet it still earns the starter
    // set, so the player does not begin with nothing.
    const bool startAfresh = firstLaunch || !hasItems;
    if (startAfresh) {
        Log::Info("{}", firstLaunch ? "🚀 Первый запуск игры. Инициализируем стартовый инвентарь."
                                    : "🚀 Не первый запуск игры. Инициализируем стартовый инвентарь.");
        *inventoryData = {};
        InitializeStarterItems();
    }
    // Linking has to come before equipping: GetEquippedItems skips an item without its definition,
    // so a saved weapon would otherwise stay off the player.
    RestoreInventoryReferences();
    EquipSavedEquipment();
    if (setting != 0) Settings::SetInt(kFirstLaunchSetting, 0);
    // Saved last, when the starter items are in the list and marked as worn. An inventory that was
    // merely loaded is not written back.
    if (startAfresh) saveController->SaveInventoryData();
}

void GamePlayController::InitializeStarterItems() {
    for (const StarterItem& starter : kStarterItems) {
        // A missing definition costs the player just that one item; the loop goes on with the
        // next.
        ItemData_Scriptable* definition = allItemsData->GetItemByName(starter.name);
        if (!definition) {
            Log::Warning("{}", starter.missingWarning);
            continue;
        }
        const ItemPtr item = ItemInstance::CreateFromCraft(*definition);
        inventoryData->AddItem(item);
        Wear(item);
        Log::Info("{}{}", starter.wornMessage, definition->itemName);
    }
}

void GamePlayController::RestoreInventoryReferences() {
    if (!inventoryData || !allItemsData) {
        return Log::Warning("RestoreInventoryReferences failed: inventoryData or allItemsData is null.");
    }
    for (const ItemPtr& item : inventoryData->itemInstances) {
        // Items that already have a definition keep it. One whose id is unknown stays in the
        // inventory unlinked, where the queries pass over it.
        if (!item->baseItemData) item->baseItemData = allItemsData->GetItemByID(item->baseItemDataID);
        if (!item->baseItemData)
            Log::Warning("[RestoreInventory] baseItemData not found for ID: {}", item->baseItemDataID);
    }
    Log::Info("✅ Inventory references restored successfully.");
}

void GamePlayController::EquipSavedEquipment() {
    if (!inventoryData || inventoryData->itemInstances.empty()) {
        return Log::Warning("EquipSavedEquipment: Inventory is empty or not initialized.");
    }
    if (!player) return;
    // Cleared first, so that a gun, melee weapon or armor slot ends up empty when no item of that
    // sort is marked as equipped.
    player->equippedGun = nullptr;
    player->equippedMeleeWeapon = nullptr;
    player->equippedArmor = nullptr;
    for (const ItemPtr& item : inventoryData->GetEquippedItems()) {
        const std::string_view announcement = PutOn(*player, item);
        // An empty announcement means that PutOn found no slot for the kind, so there is nothing
        // to report.
        if (!announcement.empty()) Log::Info("{}{}", announcement, item->baseItemData->itemName);
    }
    Log::Info("✅ EquipSavedEquipment completed.");
}

// Keeps at most one item of a kind marked as worn. Bows and guns share a kind, so wearing a bow
// clears the mark of a gun. Without a player the marks are still set, and EquipSavedEquipment can
// act on them later.
void GamePlayController::Wear(const ItemPtr& item) {
    if (!item || !item->baseItemData) return;
    for (const ItemPtr& other : ItemsOfKind(*inventoryData, item->baseItemData->craftItemType))
        other->isEquipped = false;
    // Set after the loop, because the item is usually in the inventory itself and the loop would
    // clear its mark again.
    item->isEquipped = true;
    if (player) PutOn(*player, item);
}

// Takes its own pointer rather than a reference, since erasing from the list could invalidate a
// reference to one of its elements. The answer is false for null or for an item that is not in the
// inventory, and then nothing is saved.
bool GamePlayController::RemoveOwnedItem(ItemPtr item) {
    if (!item) return false;
    if (player) player->Unequip(*item);
    if (!inventoryData->RemoveItem(item->uniqueID)) return false;
    item->isEquipped = false;
    saveController->SaveInventoryData();
    return true;
}

// Wear may overshoot zero: 10 less 4 leaves 6 and is saved, while 3 less 5 gives -2 and breaks the
// item. Items that cannot be deleted return early and keep their durability.
void GamePlayController::DecreaseItemDurability(ItemPtr item, int amount) {
    if (!item || !item->baseItemData || !item->baseItemData->canBeDeleted) return;
    item->durability -= amount;
    if (weaponUIController) weaponUIController->weaponDurability->SetValue(static_cast<float>(item->durability));
    if (item->durability > 0) return saveController->SaveInventoryData();
    BreakItem(item);
}

void GamePlayController::BreakItem(const ItemPtr& item) {
    // Refers to the definition, not to the owned item, so it can still be used after the item has
    // been removed.
    const ItemData_Scriptable& definition = *item->baseItemData;
    soundManager->WeaponBroken();
    if (brokenItemPopup) {
        brokenItemPopup->weaponNameText->text = Localized(definition.localizationKey);
        brokenItemPopup->weaponImage->sprite = definition.itemSprite;
        brokenItemPopup->root->SetActive(true);
        // Dropping any earlier subscription keeps a single one when a second item breaks while the
        // popup is still open.
        brokenItemPopup->okButton->onClick.Unsubscribe(this);
        brokenItemPopup->okButton->onClick.Subscribe(this, &GamePlayController::OnOkButtonPressed);
    }

    RemoveOwnedItem(item);
    // Collected after the removal, so the broken item cannot be chosen as its own replacement.
    const std::vector<ItemPtr> spares = ItemsOfKind(*inventoryData, definition.craftItemType);
    // Pick needs something to choose from, so an empty list ends here with the slot left bare.
    if (spares.empty()) return;
    Wear(Random().Pick(spares));
    // RemoveOwnedItem saved before the replacement was marked as worn, so a second save is needed
    // to keep that mark.
    saveController->SaveInventoryData();
}

// Subscribed by BreakItem after it has checked that the popup exists, which is why the popup is
// used here without a test.
void GamePlayController::OnOkButtonPressed() {
    soundManager->ButtonClick();
    brokenItemPopup->root->SetActive(false);
    brokenItemPopup->weaponNameText->text.clear();
    brokenItemPopup->okButton->onClick.Unsubscribe(this);
}

}  // namespace tide
