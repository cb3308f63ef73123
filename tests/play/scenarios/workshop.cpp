/*
 * Goes round the Workshop scene from one station to the next and tries the buttons at each, then
 * leaves for the home island. Each station's helper walks up to a sign, taps its way through the
 * windows there and compares the objects behind them with what the buttons should have done.
 * Windows are closed before he walks on. The way home comes last because it replaces the scene
 * that all the other steps look things up in.
 */
#include <algorithm>

#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/economy/inventory/inventory_container.h"
#include "game/economy/inventory/item_details_window.h"
#include "game/economy/inventory/item_slot.h"
#include "game/economy/nodes/resource_script.h"
#include "game/economy/production/item_generator.h"
#include "game/economy/stores/armor_store.h"
#include "tests/play/game.h"
#include "tests/play/scenario.h"

namespace tide {
namespace {

// The sign is given by the name of its button, and the canvas around that button supplies the
// place. Height is dropped and he stops about three units in front.
void WalkToSign(Autoplayer& player, std::string_view sign) {
    player.WalkTo(Flat(FindNamed(sign)->GetInParent<Canvas>()->object().Position()) - kForward * 3.0f, 1.5f);
}

/// The buttons by the double: the armor store's weapon side, the grass at the hero's feet and the tree's chop.
void PlayHeroCorner(Autoplayer& player) {
    WalkToSign(player, "OpenHero");
    player.Tap("OpenHero");
    player.Tap("HeroWindow/ChangePanel");
    const ArmorStore& store = *Game().armorStore->Get<ArmorStore>();
    // Chest and head lists are both hidden when the store is opened from the weapon side.
    player.Expect(store.object().IsActive() && !store.chestArmorPanel->IsActive() && !store.headArmorPanel->IsActive(),
                  "the armor store opens on neither list");
    player.Shot("weapon_side");
    player.Tap("ArmorStore/Close");
    player.Tap("HeroWindow/Close");

    // Found while it still shows and then kept, so both checks look at the same object.
    const Object& grass = *FindNamed("HeroGrass");
    player.Tap("DisableGrass");
    player.Expect(!grass.IsActive(), "the grass at his feet goes");
    const ResourceScript& tree = *FindNamed("HeroCorner")->GetInChildren<ResourceScript>();
    // The index must be seen at 1 and then at 2. Waiting after each tap keeps the second chop from
    // coming before the first has counted.
    for (int chop = 1; chop <= 2; ++chop) {
        player.Tap("ChopTheTree");
        player.WaitUntil(
            "each chop to take a stage of the tree", [&] { return tree.destroyIndex == chop; }, 2);
    }
    player.Wait(0.3f);
    player.Shot("chopped");
    player.Tap("EnableGrass");
    player.Expect(grass.IsActive(), "the grass comes back");
}

/// The strip under the second bag: frames cleared and put back, empty cells hidden, a pool emptied.
void PlayBagTools(Autoplayer& player) {
    WalkToSign(player, "OpenBag");
    player.Shot("gear_stall");
    player.Tap("OpenBag");
    const Inventory_Container& bag = *FindNamed("BagTools")->Get<Inventory_Container>();
    player.Tap("BagTools/CheckCells");
    // Checks both directions: a cell with items must show, and one without must be hidden.
    player.Expect(std::ranges::all_of(
                      bag.itemSlots,
                      [](const ItemSlot* slot) { return slot->object().IsActive() == (slot->itemCount_int != 0); }),
                  "only the cells that hold something stay");
    player.Tap("BagTools/FindResourceSlotIndex");
    player.Shot("cells");

    // Counts the gear slots whose frame is showing.
    const auto framed = [&bag] {
        return std::ranges::count_if(bag.equiepmentSlots,
                                     [](const ItemSlot* slot) { return slot->selectedMark->IsActive(); });
    };
    // Clearing the frames first, down to 0, means that those counted after UseSlot can't be left
    // over from before.
    player.Tap("BagTools/UnSelect");
    player.Expect(framed() == 0, "no gear slot is framed");
    player.Tap("BagTools/UseSlot");
    player.Expect(framed() > 0, "wearing a piece from its slot frames what he wears");
    player.Shot("used_slot");
    player.Tap("BagTools/ClearAllSlots");
    player.Expect(std::ranges::all_of(bag.equiepmentSlots, [](const ItemSlot* slot) { return slot->empty; }),
                  "the gear slots are cleared");
    player.Tap("InventoryClose");
}

/// The whole-price trade popup by the stall, and the money table.
void PlayOldMarket(Autoplayer& player) {
    WalkToSign(player, "OpenResourceStore");
    player.Tap("ShowForTrade");
    player.Expect(FindNamed("TradeDetails")->GetInChildren<ItemDetailsWindow>()->priceText->text == "125,000",
                  "a whole price with separators");
    player.Shot("whole_price");
    player.Tap("TradeDetails/Trade");

    const ItemGenerator& table = *FindNamed("MoneyTable")->Get<ItemGenerator>();
    player.Tap("MoneyCreate");
    player.Wait(1);
    // The number of bundles may vary from run to run, so anything from 3 to 9 will do.
    player.Expect(table.moneyList.size() >= 3 && table.moneyList.size() <= 9, "a few bundles of money on the table");
    player.Shot("money");
}

}  // namespace

// Round the obstacles with the chaser behind, onto the plate that drops crates, through the window of widgets, and
// past the buttons of the hero's corner, the bag's strip and the old market, and from the tool bench to the home
// island.
SCENARIO(workshop) {
    player.Launch("Workshop");
    player.Wait(3);
    player.Shot("start");

    // Counted before he steps on the plate. With 4 crates lying there, the wait ends at 7, which
    // takes at least three new ones and not just a single drop.
    const std::size_t crates = FindAllNamed("FallingCrate(Clone)").size();
    player.WalkTo(FindNamed("CratePlate")->Position());
    player.WaitUntil("more crates", [&] { return FindAllNamed("FallingCrate(Clone)").size() > crates + 2; });
    player.Shot("plate");

    // Two points on the way round the obstacles, which give the chaser time to come after him. It
    // then has to get within 3 units.
    player.WalkTo({-2.5f, 0, 8});
    player.WalkTo({1, 0, 6});
    player.WaitUntil("the chaser", [&] { return player.DistanceTo(FindNamed("Chaser")->Position()) < 3; });
    player.Shot("chased");

    player.Tap("OpenGallery");
    player.Wait(0.5f);
    const ScrollView& list = *FindNamed("WidgetGallery")->GetInChildren<ScrollView>();
    player.Shot("widgets");
    // A drag of 400 along the height of the window. The position has to fall below 1, its value at
    // the unscrolled end of the list.
    player.Drag({400, 320}, {400, 720});
    player.Expect(list.VerticalPosition() < 1, "the window scrolls");
    player.Shot("scrolled");
    player.Tap("WidgetGallery/Close");

    // The tool window is used twice: here for the calendar, and at the very end for its way home.
    player.WalkTo({-4, 0, 15});
    player.Tap("OpenTools");
    player.Tap("ToolWindow/DailyRewards");
    player.Wait(1);
    player.Shot("calendar");
    player.Tap("DailyRewardsWindow/Close");
    PlayHeroCorner(player);
    PlayBagTools(player);
    PlayOldMarket(player);

    WalkToSign(player, "OpenTools");
    player.Tap("OpenTools");
    player.Tap("ToolWindow/GoToBase");
    // The tap only starts the change of scene, so the scenario waits for the new name and then
    // lets the island run for two seconds.
    player.WaitUntil("the home island", [] { return Scenes::Active().name == "GameScene"; });
    player.Wait(2);
}

}  // namespace tide
