/*
 * Exercises the workbench and the scrolls that unlock its recipes, mostly by pressing the buttons
 * of the crafting window and sometimes by calling CraftSystem directly. BenchGame starts from a
 * prepared stock, opens the window and offers shortcuts to items, buttons and the bench level.
 * Stocks and item counts serve as evidence: from what is left, a test tells how many crafts went
 * through. Presses on disabled buttons are deliberate, because the handlers have to refuse without
 * the button's help.
 */
#include <gtest/gtest.h>

#include "engine/scene/find.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/data/all_items_data.h"
#include "game/core/data/inventory_data.h"
#include "game/core/data/resources_data.h"
#include "game/core/interface/widgets.h"
#include "game/economy/crafting/craft_system.h"
#include "game/economy/crafting/scrolls_unlock_system.h"
#include "game/economy/data/building_data.h"
#include "game/economy/data/scrolls.h"
#include "game/economy/inventory/inventory_container.h"
#include "game/player/progression/experience_controller.h"
#include "tests/support/hero_game.h"

namespace tide {
namespace {

/// The game with the workbench's window open.
struct BenchGame : HeroGame {
    explicit BenchGame(const PreparedSave& save) : HeroGame(save) { (*this)->craftingPanel->SetActive(true); }

    // Dereferences the lookup without a check, so the name must be in the catalogue.
    ItemData_Scriptable& Item(std::string_view name) const { return *(*this)->allItemsData->GetItemByName(name); }
    bool Knows(std::string_view name) const { return Item(name).scroll->craftType.scrollUnlockedForCraft; }
    // Raises the click whether or not the button is interactable, which lets a test press a
    // disabled one.
    void Tap(std::string_view name) const { FindNamed(name)->Get<Button>()->onClick.Raise(); }
    // Raises the level in the shared building data without payment; the bench consults it when
    // deciding whether a recipe is allowed.
    void UpgradeBench() const { ++BuildingsDataContainer_Scriptable::Load().GetBuildingByID("001")->buildingLevel; }

    // Bound once, before the constructor body runs. Launching again does not rebind it, so after a
    // relaunch use the lookups that go through the game.
    CraftSystem& bench = *(*this)->craftSystem;
};

TEST(Crafting, ACraftTakesItsIngredientsAndCelebratesTheFirstOfAKind) {
    BenchGame game({.resources = {{"Stone", 7}, {"Stick", 5}, {"Rope", 9}}});
    // A pickaxe takes 3 stone, so 7 stone allow two and leave 1. The slot text after the first
    // craft, "4 / 3", is stock over need.
    EXPECT_EQ(game.bench.CalculateMaxCraftAmount(game.Item("StonePickaxe")), 2);
    game.Tap("Recipe_StonePickaxe");
    game.Tap("CraftButton");
    EXPECT_EQ(game.bench.ingredientsSlots[0]->amountText->text, "4 / 3");
    EXPECT_TRUE(game.bench.itemUnlockedPanel->IsActive());

    game.Tap("ClaimCraftedItem");
    game.Tap("CraftButton");
    EXPECT_FALSE(game.bench.itemUnlockedPanel->IsActive());
    EXPECT_FALSE(game.bench.craftButton->interactable);
    // The button is disabled by now; the stone staying at 1 proves the press made nothing.
    game.Tap("CraftButton");
    EXPECT_EQ(game.Count("Stone"), 1);
    // Two starting items and two pickaxes.
    EXPECT_EQ(game->inventoryData->itemInstances.size(), 4u);

    game->resourcesData->SetResourceAmount("Stone", 3);
    // The button follows a stock changed from outside, given some frames to notice it.
    game.RunFrames();
    EXPECT_TRUE(game.bench.craftButton->interactable);
}

TEST(Crafting, TheListPutsWhatCanBeMadeFirstAndLeavesOutWhatIsNotOffered) {
    BenchGame game({.resources = {{"Stone", 20}, {"Stick", 9}, {"Rope", 9}}});
    EXPECT_EQ(game.bench.craftableWindow->GetInChildren<CraftSlot>()->ItemData, &game.Item("StoneAxe"));
    EXPECT_FALSE(game.bench.GetCraftSlotByName("Stick")->CanCraft);
    for (const char* name : {"Wood", "Bow", "IronCannon"}) EXPECT_FALSE(game.bench.GetCraftSlotByName(name)) << name;

    game.Tap("Recipe_StoneHammer");
    game.bench.craftButton->onClick.Raise();
    // The hammer leaves the list once owned. One costs 6 stone, 20 to 14, so a second craft would
    // show as 8.
    game.bench.craftButton->onClick.Raise();
    EXPECT_EQ(game.Count("Stone"), 14) << "a second tap must not make what has left the list";
    EXPECT_FALSE(game.bench.GetCraftSlotByName("StoneHammer"));
    game->inventory_Container->RemoveItemFromInventory(game.Owned("StoneHammer"));
    game.bench.CheckAllItems();
    EXPECT_TRUE(game.bench.GetCraftSlotByName("StoneHammer"));
}

TEST(Crafting, TooPoorAWorkbenchRefusesAndSaysSoForTwoSeconds) {
    BenchGame game({.resources = {{"Iron", 9}}});
    game.Tap("Recipe_Ironplate");
    game.bench.CraftItem(game.Item("Ironplate"));
    game.bench.CraftTheItem(game.Item("Ironplate"), 2);
    EXPECT_EQ(game.Count("Iron"), 9);
    // 1.8 and then 2.2 seconds after the refusals, on either side of the two-second limit.
    game.RunSeconds(1.8f);
    EXPECT_TRUE(game.bench.requiredLevelWorkbenchTitle->IsActive());
    game.RunSeconds(0.4f);
    EXPECT_FALSE(game.bench.requiredLevelWorkbenchTitle->IsActive());

    game.UpgradeBench();
    game.bench.CraftItem(game.Item("Ironplate"));
    EXPECT_EQ(game.Count("Ironplate"), 1);
}

TEST(Crafting, ABatchStopsWithTheIngredientsAndMakesCannonsAsItems) {
    BenchGame game({.resources = {{"Ironplate", 13}, {"Board", 6}}});
    // Crafting and its toast have to work with the window closed.
    game->craftingPanel->SetActive(false);
    game.UpgradeBench();
    game.bench.CraftTheItem(game.Item("Bolt"), 3);
    EXPECT_EQ(FindNamed("CraftToast(Clone)")->Get<ResourceUIItem>()->amountText->text, "+6");

    game.bench.CraftTheItem(game.Item("IronCannon"), 50);
    // Three crafts gave 6 bolts and one cannon took 4. The 2 left cannot pay for another, so a
    // batch of 50 ends after one, which is the third instance beside the two starting items.
    EXPECT_EQ(game.Count("Bolt"), 2);
    EXPECT_EQ(game->inventoryData->itemInstances.size(), 3u);
    EXPECT_TRUE(game.Owned("IronCannon"));
    game.RunSeconds(1.5f);
    EXPECT_FALSE(FindNamed("CraftToast(Clone)", Among::All));
}

TEST(Crafting, ThePerksActOnBatchesAtTheirRates) {
    BenchGame game({.resources = {{"Wood", 1020}}});
    game.Unlock(Perk::FreeCraft);
    game.Unlock(Perk::DoubleCraft);
    // Single crafts give exactly one stick each, with neither perk taking effect.
    for (int i = 0; i < 20; ++i) game.bench.CraftItem(game.Item("Stick"));
    EXPECT_EQ(game.Count("Stick"), 20);

    game.bench.CraftTheItem(game.Item("Stick"), 1000);
    // At one wood a craft, the batch starts with 1000 wood for 1000 crafts, so the wood left over
    // counts the free ones, about 59. About 307 crafts give a second stick. The tolerances are
    // roughly four standard deviations wide, so chance rarely fails the test.
    EXPECT_NEAR(game.Count("Wood"), 59, 30);
    EXPECT_NEAR(game.Count("Stick"), 20 + 1307, 60);
}

TEST(Crafting, RecipesFollowARenamedResource) {
    BenchGame game({});
    ResourceEvents::RaiseResourceRenamed("Stick", "Twig");
    // The item is still looked up by its old name; the rename reaches the recipe's product and
    // other recipes' ingredients.
    EXPECT_EQ(game.Item("Stick").itemReciept.craftedItemName, "Twig");
    EXPECT_EQ(game.Item("Arrow").itemReciept.itemReciept[0].itemName, "Twig");
}

TEST(Scrolls, ALevelUnlocksAndAnnouncesOnlyItsOwn) {
    BenchGame game({});
    const ScrollsUnlockSystem& system = *game->experienceController->scrollsUnlockSystem;
    game->experienceController->AddExperience(100);
    EXPECT_EQ(system.unlocksContainer->Children().size(), 2u);
    EXPECT_TRUE(system.newLevelItemsPanel->IsActive());

    // The first announcement has to be gone by now, or the check below could not tell whether the
    // second level-up opened one.
    game.RunSeconds(12);
    game->experienceController->experienceData.currentLevel = 30;
    game->experienceController->AddExperience(1000);
    EXPECT_FALSE(system.newLevelItemsPanel->IsActive());

    game.Launch();
    EXPECT_TRUE(game.Knows("Bow"));
    // Jumping to level 30 must not hand out scrolls that belong to other levels.
    EXPECT_FALSE(game.Knows("ApplePie"));
    EXPECT_FALSE(game.Knows("IronSword"));
}

TEST(Scrolls, TheWindowUnlocksThoseWithinThePlayersLevel) {
    BenchGame game({});
    // Has to happen before the tab is opened, as the list is expected to leave out a scroll
    // without an item.
    game.Item("Rifle").scroll->craftType.itemReference = nullptr;
    game.Tap("ScrollsTab");
    EXPECT_FALSE(FindNamed("Scroll_Rifle"));
    game.Tap("Scroll_Bow");
    const Button& unlock = *FindNamed("UnlockScroll")->Get<Button>();
    EXPECT_FALSE(unlock.interactable);

    game.Tap("Scroll_ApplePie");
    EXPECT_TRUE(unlock.interactable);
    game.Tap("UnlockScroll");
    EXPECT_FALSE(FindNamed("Scroll_ApplePie"));
    game.Tap("RecipesTab");
    EXPECT_TRUE(game.bench.GetCraftSlotByName("ApplePie"));
    EXPECT_NE(game.SavedText("Scrolls/ApplePie.json").find("true"), std::string::npos);
}

}  // namespace
}  // namespace tide
