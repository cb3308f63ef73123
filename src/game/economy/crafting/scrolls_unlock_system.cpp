/*
 * Unlocks the blueprints that belong to the player's current level, shows a row for each newly
 * unlocked item in the panel and then saves the scrolls. The unlocked flag also decides what
 * counts as new, so a second call at the same level announces nothing but still saves.
 */
#include "game/economy/crafting/scrolls_unlock_system.h"

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/item_data.h"
#include "game/core/localization/localization_manager.h"
#include "game/core/save/save_controller.h"
#include "game/economy/data/scrolls.h"
#include "game/economy/inventory/item_slot.h"
#include "game/player/progression/experience_controller.h"

namespace tide {

void ScrollsUnlockSystem::CheckAndUnlockScrolls() {
    const int level = experienceController->experienceData.currentLevel;
    std::vector<const ItemData_Scriptable*> unlocked;
    for (Scrolls_Scriptable* scroll : scrollsData->scrolls) {
        CraftWithScroll& blueprint = scroll->craftType;
        // At level 4 a scroll that requires 3 or 5 is passed over, so this has to run once at each
        // level reached.
        if (blueprint.scrollUnlockedForCraft || blueprint.requiredLevel != level) continue;
        blueprint.scrollUnlockedForCraft = true;
        // A scroll without an item is unlocked but gets no row, because Announce dereferences
        // every entry.
        if (blueprint.itemReference) unlocked.push_back(blueprint.itemReference);
    }
    if (!unlocked.empty()) Announce(unlocked);
    gamePlayController->saveController->SaveScrollsData();
}

void ScrollsUnlockSystem::Announce(const std::vector<const ItemData_Scriptable*>& items) {
    DestroyChildren(*unlocksContainer);
    for (const ItemData_Scriptable* item : items) {
        const Object& row = Instantiate(unlockItemPrefab, *unlocksContainer);
        Log::Info("Item name:{}", row.Name());
        RarityTile::Fill(*row.FindDescendant("ItemSprite")->Get<Image>(), item);
        row.FindDescendant("ItemName")->Get<Text>()->text = Localized(item->localizationKey);
    }
    newLevelItemsPanel->SetActive(true);
}

}  // namespace tide
