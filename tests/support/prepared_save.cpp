/*
 * Turns a `PreparedSave` into the save files that the game starts from. `Write` goes through the
 * kinds of record one by one; each starts from a default or catalogue object, takes over the
 * values asked for and is handed to `SaveSystem::Save`. Items and ships are looked up by name or
 * id, and an unknown one throws, so that a misspelt setup stops the test instead of quietly
 * leaving something out.
 */
#include "tests/support/prepared_save.h"

#include <algorithm>
#include <stdexcept>

#include "content/scenes/home/home_layout.h"
#include "game/core/data/all_items_data.h"
#include "game/core/data/game_data.h"
#include "game/core/data/inventory_data.h"
#include "game/core/data/resources_data.h"
#include "game/core/save/save_system.h"
#include "game/economy/data/building_data.h"
#include "game/economy/data/grid_data.h"
#include "game/economy/data/scrolls.h"
#include "game/player/data/experience_data.h"
#include "game/quests/data/quest_data.h"
#include "game/quests/data/tutorial_data.h"
#include "game/sea/data/fleet.h"
#include "game/sea/data/ship_data.h"

namespace tide {
namespace {

ItemData_Scriptable& Definition(const std::string& name) {
    ItemData_Scriptable* definition = AllItemsData::Load().GetItemByName(name);
    if (!definition) throw std::invalid_argument("there is no item named " + name);
    return *definition;
}

void WriteResources(const PreparedSave& save) {
    ResourcesData_Scriptable store;
    // Fills in `allItemsData`, which the loop below reads.
    store.RestoreAllItemsDataReference();
    for (const ItemData_Scriptable& item : store.allItemsData->item) {
        // Everything that is not unique is set to 0 first, so that a resource the save does not
        // mention is recorded as none.
        if (!item.IsUnique()) store.SetResourceAmount(item.itemName, 0);
    }
    for (const auto& [name, amount] : save.resources) store.SetResourceAmount(Definition(name).itemName, amount);
    SaveSystem::Save(save_files::kResources, store);
}

void WriteInventory(const PreparedSave& save) {
    InventoryData inventory;
    // Wearing an item takes off whatever of the same kind came before it, but leaves that in the
    // inventory. This keeps to one equipped item of each kind, with the last one named winning.
    const auto wear = [&inventory, &save](const std::string& name) {
        const ItemPtr item = ItemInstance::CreateFromCraft(Definition(name));
        for (const ItemPtr& other : inventory.itemInstances) {
            if (other->baseItemData->craftItemType == item->baseItemData->craftItemType) other->isEquipped = false;
        }
        item->isEquipped = true;
        // Looked up only for worn items; carried ones keep the durability they are created with.
        const auto uses = save.durability.find(name);
        if (uses != save.durability.end()) item->durability = uses->second;
        inventory.AddItem(item);
    };
    // The starter items go first, so that anything of their kind in `worn` replaces them.
    wear("Default_Melee");
    wear("Default_Armor");
    for (const std::string& name : save.worn) wear(name);
    for (const std::string& name : save.carried) inventory.AddItem(ItemInstance::CreateFromCraft(Definition(name)));
    SaveSystem::Save(save_files::kInventory, inventory);
}

void WriteGameData(const PreparedSave& save) {
    GameData_Scriptable data;
    // Begins with the shipped values, so fields that are not set below keep what `game.json` gives
    // them.
    if (const Status status = LoadData("game.json", data); !status) throw std::runtime_error(status.Error());
    data.money = save.money;
    data.currentWorldLevel = save.worldLevel;
    data.waveUnlocked = save.waves;
    data.axeUnlocked = data.pickAxeUnlocked = true;
    data.inventoryUnlocked = data.experienceUnlocked = data.perksUnlocked = true;
    SaveSystem::Save(save_files::kGameData, data);
}

void WriteLevel(int level, std::optional<int> experienceShort) {
    ExperienceData experience;
    // Raises the threshold by a tenth for each level, dropping the remainder. If it began at 100,
    // three rounds would make it 110, 121 and 133.
    for (; experience.currentLevel < level; ++experience.currentLevel) {
        experience.experienceToNextLevel += experience.experienceToNextLevel / 10;
    }
    // With a threshold of 121, being 5 short means 116 points. This has to follow the loop, which
    // settles the threshold.
    if (experienceShort) experience.currentExperience = experience.experienceToNextLevel - *experienceShort;
    SaveSystem::Save(save_files::kExperience, experience);

    // On a copy, as the catalogue ties the definitions to itself.
    AllItemsData items = AllItemsData::Load();
    ScrollsData catalogue;
    catalogue.Fill(items);
    for (Scrolls_Scriptable* scroll : catalogue.scrolls) {
        // No level-up leads to the first level, so its scrolls are learnt by hand.
        const int required = scroll->craftType.requiredLevel;
        // At level 3, scrolls that require 2 or 3 are unlocked, while those that require 1 or 4
        // stay locked.
        scroll->craftType.scrollUnlockedForCraft = required > 1 && required <= level;
        SaveSystem::SaveScrollsData(scroll);
    }
}

ShipPtr NewShip(const std::string& id) {
    ShipData_Scriptable* type = AllShipsData::Load().GetShipByID(id);
    if (!type) throw std::invalid_argument("there is no ship with the id " + id);
    return std::make_shared<ShipInstance>(*type);
}

void WriteFleet(const PreparedSave& save) {
    const ShipPtr ship = NewShip(save.ship);
    ship->isEquipped = true;
    // Cannons fill the slots in the order listed, starting at 0.
    for (int slot = 0; const std::string& name : save.cannons) {
        ship->SetCannon(ItemInstance::CreateFromCraft(Definition(name)), slot++);
    }
    PlayerShipsData fleet{{ship}};
    for (const std::string& id : save.spareShips) fleet.ownedShips.push_back(NewShip(id));
    SaveSystem::Save(save_files::kShips, fleet);
}

void WriteIsland(const PreparedSave& save) {
    GridsCollection areas;
    areas.grids.resize(home::kAreas.size());
    // There is one entry for each area of the home layout, and `at` throws for an index outside
    // it.
    for (int index : save.openAreas) areas.grids.at(index).gridUnlocked = areas.grids.at(index).gridCleaned = true;
    for (int index : save.activeAreas) areas.grids.at(index).gridActive = true;
    SaveSystem::Save(save_files::kGrids, areas);

    // Each building is a copy, so the shared catalogue keeps its own values. All of them get a
    // file, including those neither built nor on sale.
    for (Building_Scriptable building : BuildingsDataContainer_Scriptable::Load().buildingsData) {
        building.buildingUnlocked = std::ranges::count(save.built, building.name) > 0;
        building.buildingActive = std::ranges::count(save.onSale, building.name) > 0;
        SaveSystem::Save(save_files::Building(building.name), building);
    }
}

}  // namespace

PreparedSave& PreparedSave::WithFinishedIsland() {
    // Areas are added to those already listed, whereas `built` is replaced, so names of further
    // buildings must be added after this call.
    for (int index = 0; index < std::ssize(home::kAreas); ++index) openAreas.push_back(index);
    built = {"WorkBench",   "Wreck",      "IronPress", "IronMiner", "Sawmill", "TradeStore", "Lumberjack", "Kiln",
             "BatteryShop", "ArmorStore", "ArmyPost",  "Harbor",    "Bridge",  "FirstTower", "SecondTower"};
    return *this;
}

void PreparedSave::Write() const {
    WriteResources(*this);
    WriteInventory(*this);
    WriteGameData(*this);
    WriteLevel(level, experienceShort);
    // Tests whether a task is present, not its value, so task 0 is a task like any other.
    SaveSystem::Save(save_files::kTutorial, tutorialTask ? TutorialData::AtTask(*tutorialTask) : TutorialData::Ended());
    SaveSystem::Save(save_files::kQuest, QuestSaveData{.currentQuestID = quest, .finishedAll = quest.empty()});
    WriteIsland(*this);
    // Without an equipped ship no fleet is written, and `cannons` and `spareShips` have no effect.
    if (!ship.empty()) WriteFleet(*this);
}

}  // namespace tide
