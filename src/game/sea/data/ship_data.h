#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/prefab.h"
#include "engine/ui/sprite.h"
#include "game/core/data/item_data.h"

namespace tide {

class Fields;

enum class ShipType { PlayerShip, EnemyShip };
enum class RewardType { Resource, Item };

/// Something that a sunk ship gives up.
struct ShipRewardEntry {
    RewardType rewardType = RewardType::Resource;
    ItemData_Scriptable* itemData = nullptr;
    int minAmount = 0;
    int maxAmount = 0;  ///< Inclusive.

    void Describe(Fields& fields);
};

/// One type of ship.
struct ShipData_Scriptable {
    std::string shipID;
    std::string shipName;
    std::string localizationKey;
    Sprite shipIcon;
    Prefab shipPrefab;
    int maxHealth = 1;
    float moveSpeed = 0;      ///< Units a second.
    float rotationSpeed = 0;  ///< Degrees a second.
    int cannonSlots = 0;
    int repairCostPerHP = 0;  ///< In the resource "Money".
    std::vector<ShipRewardEntry> rewards;
    ItemData_Scriptable builtInCannon;  ///< What an enemy type is armed with.

    void Describe(Fields& fields);
};

/// The catalogue of ship types. Others point at its entries, so the list does not change once it is loaded.
struct AllShipsData {
    std::vector<ShipData_Scriptable> ships;

    /// The game's catalogue, read on first use. When its file is faulty, that is logged and the catalogue is empty.
    static AllShipsData& Load();

    ShipData_Scriptable* GetShipByID(std::string_view id);
};

}  // namespace tide
