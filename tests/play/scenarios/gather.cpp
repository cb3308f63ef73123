/*
 * Plays the life of a gatherer: picking and eating apples, crafting and wearing tools, trading,
 * and finding everything again after a restart. The first part has a save of its own with raids
 * on, while the rest share a second save without them and must run in order, since the coins, wood
 * and worn gear checked later come from earlier steps. Possessions takes the picture of the
 * inventory that is compared across the restart.
 */
#include <map>

#include "engine/scene/find.h"
#include "game/core/data/all_items_data.h"
#include "game/economy/data/scrolls.h"
#include "game/economy/nodes/resource_script.h"
#include "game/player/character/player.h"
#include "game/player/fixtures/trap_script.h"
#include "tests/play/game.h"
#include "tests/play/scenario.h"
#include "tests/play/skills/gathering.h"
#include "tests/play/skills/island.h"
#include "tests/play/skills/items.h"
#include "tests/support/prepared_save.h"

namespace tide {
namespace {

/// The trap, which is the one way to get hungry without a fight, comes with the raids.
void PickAnAppleAndEatIt(Autoplayer& player) {
    PreparedSave{.waves = true}.WithFinishedIsland().Write();
    player.Launch();
    Gather(player, ResourceType::Apple, 2);

    const Player& hero = *Game().player;
    // Remembers where the picking ended, so that he can leave the trap and pick up what still lies
    // there.
    const Vec3 orchard = player.Hero().Position();
    const TrapScript* trap = FindFirst<TrapScript>();
    player.Expect(trap, "the island has a trap");
    player.KeepOn(
        "the trap to spring", [&] { return hero.currentHealth < hero.maxHealth; },
        [&] { player.StepToward(trap->object().Position()); });
    player.WalkTo(orchard, 1.5f);
    CollectDrops(player);

    // Both readings are taken after the drops are in, so a late apple cannot upset the count. With
    // 2 apples, eating has to leave exactly 1.
    const float health = hero.currentHealth;
    const int apples = Owned("Apple");
    Eat(player, "Apple");
    player.Expect(hero.currentHealth > health && Owned("Apple") == apples - 1, "eating an apple heals");
}

void MakeToolsAndUseThem(Autoplayer& player) {
    Craft(player, "Stick");
    Craft(player, "Rope");
    Craft(player, "StoneAxe");
    Wear(player, "StoneAxe");
    // The save gives exactly 3 wood, and the stick and the rope that go into the axe use it up.
    player.Expect(Owned("Wood") == 0, "the axe took all the wood");

    Gather(player, ResourceType::Wood, 20);
    player.Shot("chopping");
    // Wood still lying by the tree comes in on the way, so the count is taken at the bench.
    OpenStation(player, "WorkBench");
    const int wood = Owned("Wood");
    Craft(player, "Rope", 4);
    Craft(player, "Stick", 3);
    // A rope takes 2 wood and a stick 1, so the batch costs 4 × 2 + 3 × 1 = 11. The counts of 4
    // and 3 also show that the axe used up the first rope and stick.
    player.Expect(Owned("Rope") == 4 && Owned("Stick") == 3 && Owned("Wood") == wood - 11, "a batch costs its share");
    Craft(player, "StonePickaxe");
    Wear(player, "StonePickaxe");
    Gather(player, ResourceType::Stone, 12);
    player.Shot("mining");
}

void WatchANodeGrowBack(Autoplayer& player) {
    // Relies on the chopping and mining before it to have emptied a node. If several are empty the
    // last one found is watched, and any of them would do.
    Ref<ResourceScript> spent;
    for (ResourceScript* node : FindAll<ResourceScript>()) {
        if (!node->CanCollect()) spent = node;
    }
    player.Expect(spent, "a node has been used up");
    player.WaitUntil(
        "the node to grow back", [&] { return spent->CanCollect(); }, 120);
}

void LearnToBake(Autoplayer& player) {
    const Scrolls_Scriptable& scroll = *Game().allItemsData->GetItemByName("ApplePie")->scroll;
    // This is the same flag that Possessions later records as "ApplePie scroll".
    player.Expect(!scroll.craftType.scrollUnlockedForCraft, "the pie's scroll is locked at first");
    Gather(player, ResourceType::Apple, 3);
    Craft(player, "ApplePie");
}

void SellBuyDropAndDelete(Autoplayer& player) {
    Craft(player, "StoneHammer");
    Sell(player, "StoneHammer");
    player.Expect(Owned("Money") == 32, "a new hammer sells for 32");
    Sell(player, "Stone", 2);
    // At level 1 it is the only gear that the store can draw.
    Buy(player, "StoneHammer");
    // The 32 from the hammer and 4 for two stones, less 14 for the hammer bought back, leave 22.
    // The sum needs a start without coins, which the save provides.
    player.Expect(Owned("Money") == 32 + 4 - 14, "the coins add up");

    const int wood = Owned("Wood");
    Drop(player, "Wood", 3);
    player.Expect(Owned("Wood") == wood - 3, "dropped wood is gone");
    Wear(player, "StoneHammer");
    Delete(player, "StoneHammer");
    player.Expect(CountOfGear("StoneHammer") == 0 && !Game().player->HasEquippedMelee(), "the hammer is gone");
    // Deleting the worn hammer leaves his hand empty, and the scenario's last check expects a
    // melee weapon.
    Wear(player, "Default_Melee");
}

std::map<std::string, int> Possessions() {
    std::map<std::string, int> counts;
    for (const ItemData_Scriptable& item : Game().allItemsData->item) {
        // Unique items are counted as pieces of gear and the rest by amount. Scrolls get a key of
        // their own with 1 for unlocked and 0 for locked, so they do not overwrite the item's
        // count.
        counts[item.itemName] = item.IsUnique() ? CountOfGear(item.itemName) : Owned(item.itemName);
        if (item.scroll) counts[item.itemName + " scroll"] = item.scroll->craftType.scrollUnlockedForCraft;
    }
    return counts;
}

}  // namespace

SCENARIO(gather) {
    PickAnAppleAndEatIt(player);

    player.Restart();
    PreparedSave{.resources = {{"Wood", 3}, {"Stone", 4}}}.WithFinishedIsland().Write();
    player.Launch();
    MakeToolsAndUseThem(player);
    WatchANodeGrowBack(player);
    LearnToBake(player);
    SellBuyDropAndDelete(player);

    const auto before = Possessions();
    // No prepared save is written before this launch, so the second reading shows what the game
    // stored by itself.
    player.Launch();
    player.Expect(Possessions() == before, "goods, gear and scrolls outlast a restart");
    const Player& hero = *Game().player;
    player.Expect(hero.HasEquippedAxe() && hero.HasEquippedPickAxe() && hero.HasEquippedMelee(), "he is dressed again");
}

}  // namespace tide
