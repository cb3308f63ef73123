/*
 * Pairs a piece of a file path with a function that reads a text as one record type and writes it
 * back. SavedRecords hands out the whole table, so that one text can be tried on each type, while
 * RecordIn picks the entry that fits a path. Report prints a finding and ends the process. The
 * table is constant, so calls share no changing state.
 */
#include "tests/fuzz/saved_records.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <fmt/core.h>

#include "engine/core/text.h"
#include "engine/storage/record.h"
#include "game/core/data/game_data.h"
#include "game/core/data/inventory_data.h"
#include "game/core/data/resources_data.h"
#include "game/core/travel/scenes_timer_script.h"
#include "game/economy/data/armor_data.h"
#include "game/economy/data/building_data.h"
#include "game/economy/data/grid_data.h"
#include "game/economy/data/legacy_purchases.h"
#include "game/economy/data/scrolls.h"
#include "game/player/data/army_data.h"
#include "game/player/data/experience_data.h"
#include "game/player/data/perks_data.h"
#include "game/player/data/player_stats.h"
#include "game/player/data/wave_data.h"
#include "game/quests/daily/daily_reward_data.h"
#include "game/quests/data/quest_data.h"
#include "game/quests/data/tutorial_data.h"
#include "game/sea/data/fleet.h"

namespace tide {
namespace {

// Each instance has the same signature, which lets types of different shape share one table of
// plain function pointers.
template <class Record>
std::optional<std::string> Rewrite(std::string_view text) {
    Record record{};
    if (!FromJson(text, record)) return std::nullopt;
    return ToJson(record);
}

// Order counts in RecordIn: a path with both "Buildings/" and "gridsData" in it gets the earlier
// entry, Building_Scriptable.
constexpr SavedRecord kRecords[] = {
    {"Buildings/", Rewrite<Building_Scriptable>},
    {"Scrolls/", Rewrite<Scrolls_Scriptable>},
    {"DailyRewardData", Rewrite<DailyRewardData>},
    {"armorData", Rewrite<ArmorData>},
    {"armyData", Rewrite<ArmyData>},
    {"bridgesData", Rewrite<BridgesData>},
    {"experience", Rewrite<ExperienceData>},
    {"gameData", Rewrite<GameData_Scriptable>},
    {"gridsData", Rewrite<GridsCollection>},
    {"inventoryData", Rewrite<InventoryData>},
    {"levelsTimer", Rewrite<ScenesTimeData>},
    {"perksData", Rewrite<Perks_Scriptable>},
    {"playerStats", Rewrite<PlayerStats_Scriptable>},
    {"questData", Rewrite<QuestSaveData>},
    {"resources", Rewrite<ResourcesData_Scriptable>},
    {"shipsData", Rewrite<PlayerShipsData>},
    {"spentMaterial", Rewrite<BoughtBuildings>},
    {"tutorialData", Rewrite<TutorialData>},
    {"waveData", Rewrite<WaveData>},
};

}  // namespace

std::span<const SavedRecord> SavedRecords() {
    return kRecords;
}

const SavedRecord* RecordIn(std::string_view path) {
    const auto isIn = [path](const SavedRecord& record) { return Contains(path, record.pathPart); };
    const SavedRecord* found = std::ranges::find_if(kRecords, isIn);
    // The end pointer must not be dereferenced, so a miss becomes null.
    return found == std::end(kRecords) ? nullptr : found;
}

// The abort is what makes libFuzzer count a crash and keep the input.
void Report(std::string_view finding, std::string_view details) {
    fmt::print(stderr, "FOUND: {}\n{}\n", finding, details);
    std::abort();
}

}  // namespace tide
