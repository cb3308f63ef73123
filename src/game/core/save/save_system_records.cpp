// Which file each record lives in, and whether reading it keeps the fields that the file does not mention.

#include "game/core/data/game_data.h"
#include "game/core/data/inventory_data.h"
#include "game/core/data/resources_data.h"
#include "game/core/save/save_system.h"
#include "game/economy/data/armor_data.h"
#include "game/economy/data/building_data.h"
#include "game/economy/data/grid_data.h"
#include "game/economy/data/legacy_purchases.h"
#include "game/player/data/army_data.h"
#include "game/player/data/experience_data.h"
#include "game/player/data/perks_data.h"
#include "game/player/data/player_stats.h"
#include "game/player/data/wave_data.h"
#include "game/quests/data/quest_data.h"
#include "game/sea/data/fleet.h"

namespace tide {

bool SaveSystem::SaveGridsData(const GridsCollection& grids) {
    return Save(save_files::kGrids, grids);
}

// The grids are read into a fresh collection and moved over only on success, so a failed load
// leaves the present areas alone and a good one mixes nothing of them in.
bool SaveSystem::LoadGridsData(GridsCollection& grids) {
    return LoadAsNew(save_files::kGrids, grids);
}

bool SaveSystem::SaveResources(const ResourcesData_Scriptable& resources) {
    return Save(save_files::kResources, resources);
}

// Reads over the present resources: one that the file does not mention keeps the amount it has in
// memory.
bool SaveSystem::LoadResources(ResourcesData_Scriptable& resources) {
    return Load(save_files::kResources, resources);
}

// The message is logged only after the write has succeeded; a refused write logs an error in its
// place.
bool SaveSystem::SaveExperience(const ExperienceData& experience) {
    return Save(save_files::kExperience, experience, "Experience Saved");
}

// A field absent from the file returns to its default, even if the experience in memory has
// already grown.
bool SaveSystem::LoadExperience(ExperienceData& experience) {
    return LoadAsNew(save_files::kExperience, experience);
}

bool SaveSystem::SavePlayerStats(const PlayerStats_Scriptable& stats) {
    return Save(save_files::kPlayerStats, stats, "PlayerStats Saved");
}

bool SaveSystem::LoadPlayerStats(PlayerStats_Scriptable& stats) {
    return Load(save_files::kPlayerStats, stats);
}

bool SaveSystem::SaveGameData(const GameData_Scriptable& gameData) {
    return Save(save_files::kGameData, gameData, "GameData Saved");
}

// Fields that the file does not mention keep what the game data held before the call, so the
// caller's starting values act as the defaults.
bool SaveSystem::LoadGameData(GameData_Scriptable& gameData) {
    return Load(save_files::kGameData, gameData);
}

bool SaveSystem::SavePerksData(const Perks_Scriptable& perks) {
    return Save(save_files::kPerks, perks, "Perks Saved");
}

bool SaveSystem::LoadPerksData(Perks_Scriptable& perks) {
    return Load(save_files::kPerks, perks);
}

// No message is passed, so a successful save of the army leaves no line in the log.
bool SaveSystem::SaveArmyData(const ArmyData& army) {
    return Save(save_files::kArmy, army);
}

bool SaveSystem::LoadArmyData(ArmyData& army) {
    return LoadAsNew(save_files::kArmy, army);
}

bool SaveSystem::SaveSpentMaterial(const BoughtBuildings& bought) {
    return Save(save_files::kSpentMaterial, bought, "Materials Saved");
}

// Purchases in memory do not survive a successful load, even where the file says nothing of them.
bool SaveSystem::LoadSpentMaterial(BoughtBuildings& bought) {
    return LoadAsNew(save_files::kSpentMaterial, bought);
}

bool SaveSystem::SaveWaveData(const WaveData& waves) {
    return Save(save_files::kWave, waves, "WaveSaved");
}

bool SaveSystem::LoadWaveData(WaveData& waves) {
    return Load(save_files::kWave, waves);
}

// The indented form comes from kInventory. Reading goes through LoadInventoryData, which returns a
// new inventory and does not fill an existing one.
bool SaveSystem::SaveInventoryData(const InventoryData& inventory) {
    return Save(save_files::kInventory, inventory, "✅ Inventory Saved");
}

bool SaveSystem::SaveShipsData(const PlayerShipsData& fleet) {
    return Save(save_files::kShips, fleet);
}

// The whole fleet is replaced, so pointers to ships taken from it earlier must not be relied on
// after a successful load.
bool SaveSystem::LoadShipsData(PlayerShipsData& fleet) {
    return LoadAsNew(save_files::kShips, fleet);
}

bool SaveSystem::SaveArmorData(const ArmorData& armor) {
    return Save(save_files::kArmor, armor, "Armor Saved");
}

bool SaveSystem::LoadArmorData(ArmorData& armor) {
    return Load(save_files::kArmor, armor);
}

bool SaveSystem::SaveBridgesData(const BridgesData& bridges) {
    return Save(save_files::kBridges, bridges, "Bridges Saved");
}

bool SaveSystem::LoadBridgesData(BridgesData& bridges) {
    return Load(save_files::kBridges, bridges);
}

bool SaveSystem::SaveQuestData(const QuestSaveData& progress) {
    return Save(save_files::kQuest, progress);
}

// `fromPrevious` is left unset when a queued text is read or the name is refused, so a caller that
// passes it must set it to false first.
bool SaveSystem::LoadQuestData(QuestSaveData& progress, bool* fromPrevious) {
    return Load(save_files::kQuest, progress, fromPrevious);
}

// The building's name is the key to its file: two buildings of one name would overwrite each
// other.
bool SaveSystem::SaveBuildingsData(const Building_Scriptable& building) {
    return Save(save_files::Building(building.name), building);
}

// The name must already be set, and be the one used for saving, because the path is worked out
// from it before any field is read.
bool SaveSystem::LoadBuildingsData(Building_Scriptable& building) {
    return Load(save_files::Building(building.name), building);
}

}  // namespace tide
