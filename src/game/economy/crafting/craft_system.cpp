// The rules of crafting. The window is in craft_system_window.cpp, and its scroll mode in craft_system_scrolls.cpp.

#include "game/economy/crafting/craft_system.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/storage/enum_names.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/all_items_data.h"
#include "game/core/data/resources_data.h"
#include "game/core/save/save_controller.h"
#include "game/core/sound/sound_manager.h"
#include "game/economy/data/building_data.h"
#include "game/economy/inventory/inventory_container.h"
#include "game/player/progression/perks_manger.h"
#include "game/quests/chain/quest_manager.h"

namespace tide {
namespace {

// The building whose level decides what can be crafted.
constexpr std::string_view kWorkbenchID = "001";

// The highest draws, of 0 to 100, with which the two crafting perks act.
constexpr int kFreeCraftDraw = 5;
constexpr int kDoubleCraftDraw = 30;

// Both bounds count, so a limit of 5 covers the 6 draws from 0 to 5 out of 101, about 6 %, and a
// limit of 30 covers 31, about 31 %. The draw is made even while the perk is locked.
bool PerkActs(Perk perk, int highestDraw) {
    const int draw = Random().Range(0, 101);
    return PerksManger::IsUnlocked(perk) && draw <= highestDraw;
}

}  // namespace

int CraftSystem::WorkbenchLevel() const {
    const Building_Scriptable* workbench = BuildingsDataContainer_Scriptable::Load().GetBuildingByID(kWorkbenchID);
    return workbench ? workbench->buildingLevel : 0;
}

// Logs a warning whenever the level is too low, so every call through CanCraftItem does so too.
bool CraftSystem::HasRequiredWorkbenchLevel(const ItemData_Scriptable& item) const {
    const int current = WorkbenchLevel();
    if (current >= item.requiredWorkbenchLevel) return true;
    Log::Warning("❌ Недостаточный уровень верстака для {0}! Требуется: {1}, есть: {2}", item.itemName,
                 item.requiredWorkbenchLevel, current);
    return false;
}

bool CraftSystem::CanCraftItem(const ItemData_Scriptable& item) const {
    const auto isThere = [this](const ItemsCount& ingredient) {
        return resourcesData->GetResourceAmount(ingredient.itemName) >= ingredient.Count();
    };
    return HasRequiredWorkbenchLevel(item) && std::ranges::all_of(item.itemReciept.itemReciept, isThere);
}

// The scarcest ingredient decides: 7 owned at 2 each allows 3, 10 owned at 5 each allows 2, so the
// result is 2. An ingredient with a count of 0 gives 0 instead of a division by zero. A recipe
// without ingredients gives the largest int, so callers need a limit of their own.
int CraftSystem::CalculateMaxCraftAmount(const ItemData_Scriptable& item) const {
    int most = std::numeric_limits<int>::max();
    for (const ItemsCount& ingredient : item.itemReciept.itemReciept) {
        const int need = ingredient.Count();
        most = std::min(most, need > 0 ? resourcesData->GetResourceAmount(ingredient.itemName) / need : 0);
    }
    return most;
}

void CraftSystem::CraftItem(ItemData_Scriptable& item) {
    // CanCraftItem tests the level as well. Testing it first keeps a weak workbench from being
    // reported as a lack of resources.
    if (!HasRequiredWorkbenchLevel(item)) return;
    if (!CanCraftItem(item)) return Log::Info("Not enough resources to craft item!");
    TakeIngredients(item);
    FinishCraft(item, GiveResult(item));
}

void CraftSystem::CraftTheItem(ItemData_Scriptable& item, int amount) {
    if (resourceCountUI) resourceCountUI->SetActive(false);
    // Cut down to what the ingredients allow before any are taken, so even without a free craft
    // the loop cannot overdraw the store.
    amount = CanCraftItem(item) ? std::min(amount, CalculateMaxCraftAmount(item)) : 0;
    if (amount <= 0) return;

    gamePlayController->soundManager->CraftItem();
    int pieces = 0;
    for (int made = 0; made < amount; ++made) {
        // A free craft leaves its ingredients in the store but does not lengthen the batch, whose
        // size is already fixed.
        if (!PerkActs(Perk::FreeCraft, kFreeCraftDraw)) TakeIngredients(item);
        // A doubled craft gives its result twice for one set of ingredients. Three crafts of 2
        // pieces with one doubled make 8.
        if (PerkActs(Perk::DoubleCraft, kDoubleCraftDraw)) pieces += GiveResult(item);
        pieces += GiveResult(item);
    }
    FinishCraft(item, pieces);
}

void CraftSystem::TakeIngredients(const ItemData_Scriptable& item) {
    for (const ItemsCount& ingredient : item.itemReciept.itemReciept) {
        resourcesData->AddResourceAmount(ingredient.itemName, -ingredient.Count());
    }
}

// A unique item becomes an instance of its own in the inventory and counts as one piece. Anything
// else is added to the resource store under the recipe's result name, which is a separate field
// from the item's own name.
int CraftSystem::GiveResult(ItemData_Scriptable& item) {
    if (item.IsUnique()) {
        const ItemPtr made = ItemInstance::CreateFromCraft(item);
        inventoryContainer->AddItemToInventory(made);
        Log::Info("Crafted Unique Item: {} | ID: {}", item.itemName, made->uniqueID);
        return 1;
    }
    const ItemReciept& recipe = item.itemReciept;
    resourcesData->AddResourceAmount(recipe.craftedItemName, recipe.craftedCount);
    Log::Info("Crafted Resource: {0} | Count: {1} item {2}", item.itemName, recipe.craftedCount,
              EnumName(item.resourceCategory));
    return recipe.craftedCount;
}

// Runs once per craft or batch, after all goods have moved, so the quest check, the save and the
// redrawn window see the final amounts.
void CraftSystem::FinishCraft(ItemData_Scriptable& item, int pieces) {
    if (gamePlayController->questManager) gamePlayController->questManager->CheckInventoryForQuest();
    // ShowItemUnlockedPanel sets isCrafted, so the panel appears only for the first craft of a
    // unique item.
    if (item.IsUnique() && !item.isCrafted) ShowItemUnlockedPanel(item);
    ShowCraftToast(item.itemSprite, pieces);
    gamePlayController->saveController->SaveResources();
    RefreshSelectedItemPanel();
    // The list is rebuilt because the craft may have used up ingredients of other recipes, or made
    // an item that can be crafted only once.
    CheckAllItems();
}

// Recipes refer to goods by name, so ingredients and results must both follow a rename or their
// lookups would go on using the old name. Only exact matches change.
void CraftSystem::RenameInRecipes(std::string_view oldName, std::string_view newName) {
    bool changed = false;
    const auto rename = [&](std::string& name) {
        if (name != oldName) return;
        name = newName;
        changed = true;
    };
    for (ItemData_Scriptable& item : allItemsData->item) {
        for (ItemsCount& ingredient : item.itemReciept.itemReciept) rename(ingredient.itemName);
        rename(item.itemReciept.craftedItemName);
    }
    if (changed) Log::Info("🔄 [CraftSystem] Recipes updated after resource rename: {} → {}", oldName, newName);
}

}  // namespace tide
