// The craft window as the list of blueprint scrolls that are still locked.

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/common/affordable.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/item_data.h"
#include "game/core/data/resources_data.h"
#include "game/core/interface/widgets.h"
#include "game/core/localization/localization_manager.h"
#include "game/core/save/save_controller.h"
#include "game/core/sound/sound_manager.h"
#include "game/economy/crafting/craft_system.h"
#include "game/economy/data/scrolls.h"
#include "game/economy/inventory/item_slot.h"
#include "game/player/progression/experience_controller.h"

namespace tide {
namespace {

constexpr Color kLevelReached{0, 1, 0, 1};

}  // namespace

// Rebuilds the list from the scrolls not yet unlocked and ends with nothing selected. Clicking an
// entry goes through ShowScrollInfo and SetBluePrintsCount, which bind the craft button to
// UnlockTheScroll, and that calls this method again.
void CraftSystem::CheckAllItemsForScrolls() {
    ClearList();
    scrollsCount->text = std::to_string(resourcesData->GetResourceAmount("blueprint"));
    const int playerLevel = gamePlayController->experienceController->experienceData.currentLevel;
    for (Scrolls_Scriptable* scroll : scrolls) {
        const CraftWithScroll& blueprint = scroll->craftType;
        if (blueprint.scrollUnlockedForCraft || !blueprint.itemReference) continue;
        const bool allowed = playerLevel >= blueprint.requiredLevel;
        // The scroll pointer, the player's level and the verdict are copied into the handler. They
        // hold as of this rebuild, so a level gained later shows only after the next one.
        CraftSlot& entry = AddEntry(*blueprint.itemReference, allowed, [=, this] {
            ShowScrollInfo(*scroll, playerLevel, scroll->craftType.requiredLevel, allowed);
        });
        // A locked entry can still be clicked to read its details. It is the craft button that
        // refuses.
        entry.lockMark->SetActive(!allowed);
        entry.caption->text = LevelCaption(blueprint.requiredLevel);
    }
    Select(nullptr);
    Start(ResizeContent());
}

void CraftSystem::ShowScrollInfo(Scrolls_Scriptable& scroll, int playerLevel, int requiredLevel, bool allowed) {
    _requiredLevel->text = std::to_string(requiredLevel);
    TintAmount(*_requiredLevel, playerLevel >= requiredLevel, kLevelReached);
    Log::Info("{}/{}", playerLevel, requiredLevel);
    SetBluePrintsCount(scroll);
    // The button was bound in the call above whatever the level, so this is what reflects the
    // level requirement on it.
    SetUsable(*craftButton, allowed);
}

void CraftSystem::SetBluePrintsCount(Scrolls_Scriptable& scroll) {
    // The panel is shared by all entries, so the rows and stat groups of the previous one are
    // hidden before the right ones are shown.
    for (ResourceUIItem* row : ingredientsSlots) row->object().SetActive(false);
    for (Object* group : {gunWeaponsStat, meleeWeaponsStat, armorStat}) group->SetActive(false);
    ItemData_Scriptable* item = scroll.craftType.itemReference;
    if (!item) return Log::Warning("[CraftSystem] Scroll item reference is missing for scroll: {}", scroll.name);

    switch (item->craftItemType) {
        case CraftItemType::Helmet:
        case CraftItemType::BodyArmor:
            armorStat->SetActive(true);
            armorValue->text = std::to_string(item->baseArmor);
            break;
        case CraftItemType::GunWeapon:
            gunWeaponsStat->SetActive(true);
            weaponDamage->text = std::to_string(item->baseDamage);
            weaponAttackRate->text = Localized("N/A");
            break;
        case CraftItemType::MeleeWeapon:
            meleeWeaponsStat->SetActive(true);
            meleeDamage->text = std::to_string(item->baseDamage);
            break;
        // Other kinds of item show no stat group.
        default: break;
    }
    // Only the first row is used in this mode, so ingredientsSlots must not be empty.
    ingredientsSlots.front()->object().SetActive(true);
    Select(item);
    gamePlayController->soundManager->ClickSound();
    // The handler keeps a reference to the scroll, which must therefore outlive the binding.
    BindCraftButton([this, &scroll] { UnlockTheScroll(scroll); });
}

void CraftSystem::UnlockTheScroll(Scrolls_Scriptable& scroll) {
    // Set before the list is rebuilt below, which is what makes the scroll drop out of it. It also
    // lets IsOffered accept recipes that need this scroll.
    scroll.craftType.scrollUnlockedForCraft = true;
    // AnnounceUnlocked leaves isCrafted alone, so the first real craft of a unique item still gets
    // its own panel.
    if (scroll.craftType.itemReference) AnnounceUnlocked(*scroll.craftType.itemReference);
    gamePlayController->saveController->SaveScrollsData();
    gamePlayController->saveController->SaveResources();
    CheckAllItemsForScrolls();
    Log::Info("Item Crafted");
}

}  // namespace tide
