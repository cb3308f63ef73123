/*
 * Works the bag as a player does and checks what its panels show, what the hero wears and what is
 * saved. BagGame opens the bag, which stops game time, so the tests advance by frames rather than
 * seconds. A tap on a slot fills one of two detail windows, whose buttons then equip, delete, drop
 * or eat. Many cases change the stock or the items while a window is open, because slots are
 * reused and may hold something else by the time a button is pressed.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/data/all_items_data.h"
#include "game/core/data/inventory_data.h"
#include "game/core/data/resources_data.h"
#include "game/economy/inventory/inventory_container.h"
#include "game/economy/inventory/inventory_debug_tool.h"
#include "game/economy/inventory/item_details_window.h"
#include "game/economy/inventory/item_slot.h"
#include "game/economy/inventory/resource_details_window.h"
#include "game/player/character/player.h"
#include "tests/support/hero_game.h"

namespace tide {
namespace {

using Names = std::vector<std::string>;

/// The game with the bag open.
struct BagGame : HeroGame {
    explicit BagGame(const PreparedSave& save) : HeroGame(save) { (*this)->OpenInventory(); }

    // Fails if the button could not really be pressed, and then returns from this method only; the
    // test goes on. Tests that want a second press within the same frame, or one on a disabled
    // button, raise onClick themselves.
    void Tap(Button& button) {
        ASSERT_TRUE(button.IsUsable()) << button.object().Name();
        button.onClick.Raise();
        RunFrames();
    }
    // The item must have a slot at the moment, as the lookup is not checked.
    void TapSlot(std::string_view item) { Tap(*bag.GetSlotByItemName(item)->slotButton); }

    // Declared before the two windows because their initialisers read it.
    Inventory_Container& bag = *(*this)->inventory_Container;
    ItemDetailsWindow& gear = *bag.itemDetailsWindow;
    ResourceDetailsWindow& goods = *bag.resourceDetailsWindow;
};

// Gives the names in slot order without the empty slots, so comparisons cover order as well as
// content.
Names Shown(const Inventory_Container::Slots& pool) {
    Names names;
    for (const ItemSlot* slot : pool) {
        if (!slot->empty) names.push_back(slot->itemName);
    }
    return names;
}

TEST(Inventory, EachThingHasItsPanelAndTheGameWaitsMeanwhile) {
    BagGame game(
        {.resources = {{"Apple", 2}, {"Wood", 5}, {"Arrow", 9}, {"Money", 7}}, .carried = {"IronCannon", "Bow"}});
    EXPECT_EQ(Time::Scale(), 0);
    // The order is not that of the save, where the apples come first. Arrows have a panel of their
    // own, and neither the money nor the cannon turns up in the panels checked here.
    EXPECT_EQ(Shown(game.bag.itemSlots), (Names{"Wood", "Apple"}));
    game.bag.ChangePanel(Inventory_Container::ITEMS_PANEL);
    EXPECT_EQ(Shown(game.bag.equiepmentSlots), (Names{"Default_Melee", "Default_Armor", "Bow"}));
    game.bag.ChangePanel(Inventory_Container::AMMO_PANEL);
    EXPECT_EQ(Shown(game.bag.ammoSlots), Names{"Arrow"});
    EXPECT_FALSE(game.bag.ammoSlots.front()->slotButton->interactable);
    game->CloseInventory();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(Inventory, ThePoolGrowsByWholeRowsAndSkipsUnknownItems) {
    BagGame game({});
    const float fourRows = game.bag.equipmentContent->size.y;
    // Fifteen bows and the two default items make 17 slots. A fifth row makes the content 5/4 of
    // its former height, just over the 1.2 asked for below.
    for (int i = 0; i < 15; ++i) {
        game.bag.AddItemToInventory(ItemInstance::CreateFromCraft(*game->allItemsData->GetItemByName("Bow")));
    }
    EXPECT_EQ(game.bag.equiepmentSlots.size(), 17u);
    EXPECT_GT(game.bag.equipmentContent->size.y, fourRows * 1.2f);

    // Cloned so that changing the ID leaves the real bow alone. The unknown item is number 17
    // counting from zero: it is logged and gets no slot, but it is kept in the save.
    const ItemPtr stranger = game.Owned("Bow")->Clone();
    stranger->baseItemDataID = "nonesuch";
    game.bag.AddItemToInventory(stranger);
    EXPECT_TRUE(game.Logged("itemInstances[17].baseItemData == null"));
    EXPECT_EQ(Shown(game.bag.equiepmentSlots).size(), 17u);
    EXPECT_NE(game.SavedText("inventoryData.json").find("nonesuch"), std::string::npos);
}

TEST(Inventory, AFilteredSlotOpensAndEquipsItsOwnItem) {
    BagGame game({.carried = {"WoodArmor", "IronSword"}});
    game.bag.ChangePanel(Inventory_Container::ITEMS_PANEL);
    // With the armor filtered out, the sword's slot number no longer matches its place among the
    // owned items. A slot that went by position would open the wrong one.
    game.bag.CheckMeleeOnly();
    game.TapSlot("IronSword");
    EXPECT_EQ(game.gear.meleeDurabilitySlider->text, "400/400");
    game.Tap(*game.gear.equipButton);

    // The filter has to survive equipping, and the frame moves from the default weapon to the
    // sword.
    EXPECT_EQ(Shown(game.bag.equiepmentSlots), (Names{"Default_Melee", "IronSword"}));
    EXPECT_TRUE(game.bag.equiepmentSlots[1]->slotFrame->sprite);
    EXPECT_FALSE(game.bag.equiepmentSlots[0]->slotFrame->sprite);
    EXPECT_EQ(game.bag.meleeDamageStat->text, "16");
    game.Launch();
    EXPECT_EQ(game.Hero().equippedMeleeWeapon, game.Owned("IronSword"));
    EXPECT_FALSE(game.Owned("Default_Melee")->isEquipped);
}

TEST(Inventory, AHelmetDoesNotReplaceTheArmor) {
    BagGame game({.carried = {"IronHelmet"}});
    game.bag.ChangePanel(Inventory_Container::ITEMS_PANEL);
    game.TapSlot("IronHelmet");
    EXPECT_TRUE(game.gear.armorPanel->IsActive());
    game.Tap(*game.gear.equipButton);
    // Equipping the helmet leaves the hero's armor as it was, although the helmet uses the armor
    // panel.
    EXPECT_EQ(game.Hero().equippedArmor, game.Owned("Default_Armor"));
}

TEST(ItemDetails, DeletingTakesOneItemOffTheHeroHoweverOftenItIsTapped) {
    BagGame game({.worn = {"Bow"}, .carried = {"Pistol"}});
    game.bag.ChangePanel(Inventory_Container::ITEMS_PANEL);
    game.TapSlot("Default_Melee");
    EXPECT_FALSE(game.gear.deleteButton->interactable);

    game.TapSlot("Bow");
    // Two presses with no frame between them. The pistol may move into the bow's place after the
    // first, and the second must not delete it.
    game.gear.deleteButton->onClick.Raise();
    game.gear.deleteButton->onClick.Raise();
    EXPECT_FALSE(game.Owned("Bow"));
    EXPECT_TRUE(game.Owned("Pistol"));
    EXPECT_FALSE(game.Hero().HasEquippedGun());
    EXPECT_FALSE(game.bag.weaponSlot->equipmentIcon->sprite);
}

TEST(ItemDetails, ASlotThatHasMovedOnIsLeftAlone) {
    BagGame game({.carried = {"Bow", "Pistol"}});
    game.bag.ChangePanel(Inventory_Container::ITEMS_PANEL);
    game.TapSlot("Bow");
    // Removed behind the window's back, so the window still refers to a slot that may now hold the
    // pistol. The delete button stays usable but must do nothing to it.
    game.bag.RemoveItemFromInventory(game.Owned("Bow"));
    game.Tap(*game.gear.deleteButton);
    EXPECT_TRUE(game.Owned("Pistol"));
}

TEST(ResourceDetails, NeverDropsOrEatsMoreThanWasAskedOrIsOwned) {
    BagGame game({.resources = {{"Apple", 12}, {"Wood", 12}}});
    game.TapSlot("Wood");
    EXPECT_FALSE(game.goods.eatButton->object().IsActive());
    game.Tap(*game.goods.dropButton);
    game.goods.quantitySlider->SetValue(10);
    // The stock falls to 4 after 10 were chosen, so the drop has to stop at what is owned: 0 is
    // left, not -6.
    game->resourcesData->SetResourceAmount("Wood", 4);
    game.Tap(*game.goods.confirmDropButton);
    EXPECT_EQ(game.Count("Wood"), 0);
    EXPECT_EQ(Shown(game.bag.itemSlots), Names{"Apple"});

    game.TapSlot("Apple");
    game.Tap(*game.goods.eatButton);
    EXPECT_EQ(game.Count("Apple"), 12) << "he was not hurt";
    // An apple heals 15, from 10 to 25. The two quick presses must eat one apple, not two, so 11
    // remain.
    game.Hero().currentHealth = 10;
    game.TapSlot("Apple");
    game.goods.eatButton->onClick.Raise();
    game.goods.eatButton->onClick.Raise();
    EXPECT_EQ(game.Count("Apple"), 11);
    EXPECT_EQ(game.Hero().currentHealth, 25);
}

TEST(Inventory, AFirstResourceWearsABadgeUntilItIsLookedAt) {
    BagGame game({.resources = {{"Wood", 1}}});
    const Object& badge = *game.bag.inventoryButton->FindChild("Badge");
    // Neither ammunition nor wood that was already in the save counts as something new.
    game->resourcesData->SetResourceAmount("Arrow", 5);
    game.bag.UpdateInventoryBadge();
    EXPECT_FALSE(badge.IsActiveSelf());

    game->resourcesData->SetResourceAmount("Stone", 1);
    // The slots have to take in the new resource before the badge is worked out from them.
    game.bag.CheckResources();
    game.bag.UpdateInventoryBadge();
    EXPECT_TRUE(badge.IsActiveSelf());
    EXPECT_TRUE(game.bag.GetSlotByItemName("Stone")->newBadge->IsActive());
    // Looking at the only new item clears its own badge and the one on the bag button.
    game.TapSlot("Stone");
    EXPECT_FALSE(badge.IsActiveSelf());
    EXPECT_FALSE(game.bag.GetSlotByItemName("Stone")->newBadge->IsActive());
}

TEST(Inventory, TheSlotOperationsOfButtonsActOnTheirOwnPools) {
    BagGame game(PreparedSave{.resources = {{"Wood", 7}}, .carried = {"IronSword"}});
    // Hides the cells that hold nothing: the wood keeps the first, and the second goes.
    game.bag.CheckCells();
    EXPECT_TRUE(game.bag.itemSlots[0]->object().IsActiveSelf());
    EXPECT_FALSE(game.bag.itemSlots[1]->object().IsActiveSelf());

    game.bag.ChangePanel(Inventory_Container::ITEMS_PANEL);
    ItemSlot& sword = *game.bag.GetSlotByItemName("IronSword");
    // Equips straight from the slot, without the details window.
    sword.UseSlot();
    EXPECT_EQ(game->player->equippedMeleeWeapon, game.Owned("IronSword"));
    game.bag.UnSelect();
    EXPECT_FALSE(sword.selectedMark->IsActiveSelf());

    // Only the named pool is emptied; the wood in the other one stays.
    game.bag.ClearAllSlots("Equipment");
    EXPECT_TRUE(Shown(game.bag.equiepmentSlots).empty());
    EXPECT_EQ(Shown(game.bag.itemSlots), Names{"Wood"});
}

TEST(InventoryDebugTool, ListsTheItemsOncePerPress) {
    HeroGame game;
    Object::Create("Tool").Add<InventoryDebugTool>().gamePlayController = GamePlayController::Find();
    // No key-up follows, so the frames after the log is cleared also show that a key still held
    // does not list the items again.
    game.Device().Send({.kind = InputEvent::Kind::KeyDown, .key = InputEvent::Key::Inspect});
    game.RunFrames();
    EXPECT_TRUE(game.Logged("| Default_Melee | Equipped"));
    game.ClearLog();
    game.RunFrames();
    EXPECT_FALSE(game.Logged("Inventory contains"));
}

}  // namespace
}  // namespace tide
