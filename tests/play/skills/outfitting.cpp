/*
 * Prepares the hero and ship from what the quest chain and the game state say they need. The gear
 * list is worked out afresh from the finished quests at each call, so nothing is remembered
 * between trips. Whatever is missing goes through MakeGear, which gathers ingredients first and
 * then uses the workbench or, for cannons, the foundry inside the harbor window. Gathering and
 * earning come before the harbor is opened, and each opening is paired with a closing.
 */
#include "tests/play/skills/outfitting.h"

#include <algorithm>
#include <array>

#include "game/core/data/all_items_data.h"
#include "game/player/character/player.h"
#include "game/player/data/perks_data.h"
#include "game/player/progression/experience_controller.h"
#include "game/quests/chain/quest_manager.h"
#include "game/quests/data/quest_data.h"
#include "game/sea/data/fleet.h"
#include "game/sea/data/ship_data.h"
#include "tests/play/autoplayer.h"
#include "tests/play/game.h"
#include "tests/play/skills/fighting.h"
#include "tests/play/skills/gathering.h"
#include "tests/play/skills/items.h"
#include "tests/play/skills/progression.h"
#include "tests/play/skills/sailing.h"
#include "tests/play/skills/supplies.h"

namespace tide {
namespace {

constexpr int kPies = 4;
constexpr int kBullets = 100;
constexpr float kSoundHull = 0.7f;

/// Of each kind of gear, the last that a finished quest asked for.
std::map<CraftItemType, const ItemData_Scriptable*> GearSoFar() {
    const QuestManager& quests = *Game().questManager;
    std::map<CraftItemType, const ItemData_Scriptable*> gear;
    // Stops short of the current quest, whose item may not exist yet. With no current quest left
    // the walk covers the whole chain, as the last link is null.
    for (const auto* quest = &quests.questDatabase->allQuests.front(); quest != quests.currentQuest;
         quest = quest->nextQuest) {
        const ItemData_Scriptable* item = quest->requiredItem;
        // A later quest overwrites an earlier one of the same kind, so only the newest armor or
        // weapon is kept. Cannons belong to the ship and are left to MakeSeaworthy.
        if (item && item->IsUnique() && item->craftItemType != CraftItemType::Cannon) gear[item->craftItemType] = item;
    }
    return gear;
}

}  // namespace

void MakeGear(Autoplayer& player, const ItemData_Scriptable& item) {
    Obtain(player, IngredientsOf(item));
    if (item.craftItemType != CraftItemType::Cannon) return Craft(player, item.itemName);
    OpenHarbor(player);
    ForgeCannon(player, item.itemName);
    CloseHarbor(player);
}

void SpendPoints(Autoplayer& player) {
    constexpr std::array kBranches{"Warrior", "Survivor", "Harvester", "Guardian"};
    if (Game().perksData->mainPerksPoint == 0) return;
    // The level picks the branch, so successive levels take turns: level 6 gives 6 % 4 = 2,
    // "Harvester".
    SpendPerkPoints(player, kBranches[Game().experienceController->experienceData.currentLevel % kBranches.size()]);
}

void TakeUpTools(Autoplayer& player) {
    const Player& hero = *Game().player;
    if (!hero.HasEquippedMelee()) Wear(player, "Default_Melee");
    if (!hero.HasEquippedArmor()) Wear(player, "Default_Armor");
    if (!hero.HasEquippedAxe()) Wear(player, "StoneAxe");
    if (!hero.HasEquippedPickAxe()) Wear(player, "StonePickaxe");
}

void PackForTrip(Autoplayer& player) {
    for (const auto& [kind, item] : GearSoFar()) {
        if (CountOfGear(item->itemName) == 0) MakeGear(player, *item);
        Wear(player, item->itemName);
    }
    Goods supplies{{"ApplePie", kPies}};
    // Bullets are packed only once a finished quest has asked for a gun.
    if (GearSoFar().contains(CraftItemType::GunWeapon)) supplies["Ammo"] = kBullets;
    Obtain(player, supplies);
}

void RallySquad(Autoplayer& player) {
    const auto isOut = [](const Object* soldier) { return soldier != nullptr; };
    if (player.CanTap("Squad_Button") && std::ranges::none_of(Game().armySoldiers, isOut)) CallSquad(player);
}

void MakeSeaworthy(Autoplayer& player) {
    const ShipPtr ship = Game().playerShipsData->GetEquippedShip();
    const ShipData_Scriptable& type = *ship->baseShipData;
    if (!ship->HasCannon()) {
        if (CountOfGear("IronCannon") == 0) MakeGear(player, *Game().allItemsData->GetItemByName("IronCannon"));
        OpenHarbor(player);
        FitCannons(player);
        CloseHarbor(player);
    }
    // With a maximum of 200 the ship is left alone from 140 health up; at 100 it is repaired, and
    // the bill is 100 times the cost per point.
    if (static_cast<float>(ship->currentHealth) >= static_cast<float>(type.maxHealth) * kSoundHull) return;
    EarnCoins(player, (type.maxHealth - ship->currentHealth) * type.repairCostPerHP);
    OpenHarbor(player);
    RepairShip(player);
    CloseHarbor(player);
}

}  // namespace tide
