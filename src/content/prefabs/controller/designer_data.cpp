#include "content/prefabs/controller/designer_data.h"

#include <functional>
#include <iterator>
#include <vector>

#include <fmt/core.h>

#include "content/prefabs/combat/combat_parts.h"
#include "content/prefabs/combat/defences.h"
#include "content/windows/core/network_hosts.h"
#include "engine/storage/record.h"
#include "game/core/data/all_items_data.h"
#include "game/core/data/game_data.h"
#include "game/economy/data/armor_data.h"
#include "game/economy/data/building_data.h"
#include "game/economy/data/legacy_purchases.h"
#include "game/player/cards/skill_pool.h"
#include "game/player/data/army_data.h"
#include "game/player/data/perks_data.h"
#include "game/player/data/player_stats.h"
#include "game/quests/daily/daily_reward_data.h"
#include "game/quests/data/quest_data.h"
#include "game/quests/data/tutorial_data.h"
#include "game/sea/data/ship_data.h"

namespace tide {
namespace {

/// Reads `fileName` into a record of its own kind, which is then dropped.
template <class Record>
std::function<Status()> Check(std::string_view fileName, DataLinks links = {}) {
    return [fileName, links = std::move(links)] {
        Record scratch;
        return LoadData(fileName, scratch, links);
    };
}

DataLinks ByItemName() {
    return DataLinks().Add<ItemData_Scriptable>(
        [](std::string_view name) { return AllItemsData::Load().GetItemByName(name); });
}

/// The tutorial reads the entry of whatever task it stands at, so a short list would be read past its end.
Status CheckTutorialTasks() {
    std::vector<TutorialLevelData> tasks;
    if (const Status status = LoadData("tutorial.json", tasks, ItemLinks()); !status) return status;
    if (std::ssize(tasks) > kLastTutorialIndex) return {};
    return Failure{
        fmt::format("tutorial.json: {} entries, where the tasks need {}", tasks.size(), kLastTutorialIndex + 1)};
}

/// The calendar has a cell for each reward, and each reward is drawn in the cell of its day.
Status CheckDailyRewards() {
    std::vector<RewardData> rewards;
    if (const Status status = LoadData("daily_rewards.json", rewards, ByItemName()); !status) return status;
    std::vector<bool> taken(rewards.size());
    for (const RewardData& reward : rewards) {
        if (reward.day < 1 || reward.day > std::ssize(rewards) || taken[reward.day - 1]) {
            return Failure{fmt::format("daily_rewards.json: day {} is not one of days 1 to {}, each once", reward.day,
                                       rewards.size())};
        }
        taken[reward.day - 1] = true;
    }
    return {};
}

/// Without a server to ask, every trip and the calendar would be refused as if the device were offline.
Status CheckNetworkHosts() {
    NetworkHosts hosts;
    if (const Status status = LoadData("network.json", hosts); !status) return status;
    if (hosts.timeEndpoints.empty()) return Failure{"network.json: no server is named in timeEndpoints"};
    if (hosts.timeService.empty()) return Failure{"network.json: no timeService is named"};
    return {};
}

}  // namespace

Status ReadDesignerData() {
    // The items come first, as most of the others name them.
    const std::function<Status()> checks[] = {
        [] {
            AllItemsData items;
            const Status status = LoadData("items.json", items);
            return status ? items.Link() : status;
        },
        Check<std::vector<Building_Scriptable>>("buildings.json"),
        &QuestDatabase::Check,
        Check<std::vector<ShipData_Scriptable>>("ships.json", ByItemName()),
        &CheckSkillCards,
        &CheckCombatData,
        &CheckNetworkHosts,
        Check<GameData_Scriptable>("game.json"),
        Check<PlayerStats_Scriptable>("hero.json"),
        Check<Perks_Scriptable>("perks.json"),
        Check<BoughtBuildings>("older_buy_zones.json"),
        Check<ArmorData>("armor_store.json"),
        &CheckTutorialTasks,
        &CheckDailyRewards,
    };
    for (const std::function<Status()>& check : checks) {
        if (Status status = check(); !status) return status;
    }
    return {};
}

}  // namespace tide
