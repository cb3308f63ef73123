// The parts of the tasks that lead the player's finger through the windows.

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "engine/ui/image.h"
#include "game/core/common/awaited_click.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/all_items_data.h"
#include "game/core/data/resources_data.h"
#include "game/economy/buildings/buildings_manager.h"
#include "game/economy/crafting/craft_system.h"
#include "game/economy/inventory/inventory_container.h"
#include "game/economy/inventory/item_details_window.h"
#include "game/economy/inventory/item_slot.h"
#include "game/economy/stores/store_script.h"
#include "game/player/character/player.h"
#include "game/player/progression/perks_manger.h"
#include "game/player/progression/perks_slot.h"
#include "game/quests/tutorial/tutorial_script.h"
#include "game/quests/tutorial/tutorial_tasks.h"

namespace tide {
namespace {

/// Lets a rebuilt list or a new tab be seen before the light falls on it.
constexpr float kSettleSeconds = 0.2f;

}  // namespace

Routine TutorialTasks::TeachTap(Ref<Object> button) {
    if (button) co_await tutorial_.FadeToBlack(button->Get<Graphic>());
    if (button) {
        const AwaitedClick click(*button->Get<Button>());
        co_await WaitUntil([&] { return click.happened || !button || !button->IsActive(); });
        if (click.happened) co_return tutorial_.FadeToOrigin();
    }
    // The tap can never come, so wait to be started over.
    lost_ = true;
    co_await WaitUntil([] { return false; });
}

Routine TutorialTasks::TeachOpening(Ref<Object> button, Ref<Object> window) {
    co_await tutorial_.FadeToBlack(button->Get<Graphic>());
    co_await WaitUntil([&] { return window->IsActive(); });
    tutorial_.FadeToOrigin();
}

Routine TutorialTasks::AwaitWorkbench() {
    // Were he standing there already, he would have to step away and back.
    const Object& bench = *game_.buildingsManager->buildingObjects_Container.buildingObjects.front().buildingObject;
    bench.GetInChildren<StoreScript>(Among::All)->sphereCollider->SetEnabled(true);
    if (!game_.craftingPanel->IsActive()) player_.windowOpened = player_.onStore = false;
    co_await WaitUntil([this] { return game_.craftingPanel->IsActive(); });
    tutorial_.StopPointing();
}

Routine TutorialTasks::TeachCraft(std::string itemName, float settle, float pause) {
    CraftSystem& bench = *game_.craftSystem;
    bench.CheckAllItems();
    co_await NextFrame();
    co_await tutorial_.HoldTaps(settle);
    const CraftSlot* entry = bench.GetCraftSlotByName(itemName);
    co_await TeachTap(entry ? &entry->object() : nullptr);
    co_await tutorial_.HoldTaps(pause);
    co_await TeachTap(FindNamed("CraftButton"));
}

Routine TutorialTasks::TeachCraftingTool(std::string itemID, float settle) {
    CraftSystem& bench = *game_.craftSystem;
    ItemData_Scriptable& tool = *game_.allItemsData->GetItemByID(itemID);
    co_await TeachCraft(tool.itemName, settle, kSettleSeconds);
    if (!bench.itemUnlockedPanel->IsActive()) bench.ShowItemUnlockedPanel(tool);
    co_await WaitWhile([&bench] { return bench.itemUnlockedPanel->IsActive(); });
}

Routine TutorialTasks::TeachWearing(std::string itemName) {
    Inventory_Container& bag = *game_.inventory_Container;
    game_.craftingPanel->SetActive(false);
    ShowTask();
    co_await TeachOpening(tutorial_.GetObject("Inventory_Button"), bag.object());
    Time::SetScale(1);
    // The tab that is open takes no tap.
    bag.ChangePanel(Inventory_Container::RESOURCES_PANEL);
    co_await TeachTap(FindNamed("EquipmentFilter"));
    co_await tutorial_.HoldTaps(kSettleSeconds);
    co_await TeachTap(SlotOf(itemName));
    co_await TeachTap(bag.itemDetailsWindow->equipButton->object());
    bag.object().SetActive(false);
}

Object* TutorialTasks::SlotOf(std::string_view itemName) const {
    const ItemSlot* slot = game_.inventory_Container->GetSlotByItemName(itemName);
    return slot ? &slot->slotButton->object() : nullptr;
}

/// A player who is short gets the whole amount on top of what he has.
void TutorialTasks::TopUp(std::string_view resource, int needed) {
    if (game_.resourcesData->GetResourceAmount(resource) < needed)
        game_.resourcesData->AddResourceAmount(resource, needed);
}

/// The window stays open for as long as they shine.
void TutorialTasks::HighlightPerkBranches(bool highlighted) {
    game_.perksPanel->FindDescendant("PerksButton_Back")->Get<Button>()->interactable = !highlighted;
    for (PerksSlot* slot : game_.perksManager->mainPerksSlots) slot->slotImage->shiny = highlighted;
}

}  // namespace tide
