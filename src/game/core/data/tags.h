#pragma once

#include <string_view>

#include "engine/scene/layer.h"

namespace tide::tags {

inline constexpr std::string_view kGPC = "GPC";
inline constexpr std::string_view kMainCamera = "MainCamera";
inline constexpr std::string_view kStartPos = "StartPos";
inline constexpr std::string_view kWorldCanvas = "WorldCanvas";
inline constexpr std::string_view kGround = "Ground";
inline constexpr std::string_view kWater = "Water";

inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kArmy = "Army";
inline constexpr std::string_view kEnemy = "Enemy";
inline constexpr std::string_view kHidden = "Hidden";  ///< A sniper in hiding.
inline constexpr std::string_view kPlayerShip = "PlayerShip";
inline constexpr std::string_view kEnemyShip = "EnemyShip";

// What the player gathers, breaks or picks up.
inline constexpr std::string_view kTree = "Tree";
inline constexpr std::string_view kFruitTree = "FruitTree";
inline constexpr std::string_view kMine = "Mine";
inline constexpr std::string_view kDestroyable = "Destroyable";
inline constexpr std::string_view kResource = "Resource";
inline constexpr std::string_view kExperience = "Experience";
inline constexpr std::string_view kWeapon = "Weapon";

// Zones that the player steps into.
inline constexpr std::string_view kPortal = "Portal";
inline constexpr std::string_view kBossTrigger = "BossTrigger";
inline constexpr std::string_view kHideable = "Hideable";
inline constexpr std::string_view kTower = "Tower";
inline constexpr std::string_view kBuyZone = "BuyZone";
inline constexpr std::string_view kProcessor = "Processor";
inline constexpr std::string_view kItemGenerator = "ItemGenerator";
inline constexpr std::string_view kItemReciever = "ItemReciever";
inline constexpr std::string_view kMoneyHolder = "MoneyHolder";
inline constexpr std::string_view kStore = "Store";
inline constexpr std::string_view kResourceContainer = "ResourceContainer";

// The island's controllers: of the grid, the client queue and the bridges.
inline constexpr std::string_view kGridUnlocker = "GridUnlocker";
inline constexpr std::string_view kQController = "QController";
inline constexpr std::string_view kBRC = "BRC";

}  // namespace tide::tags

namespace tide::layers {

inline constexpr Layer kGround{1};
inline constexpr Layer kWater{2};
inline constexpr Layer kObstacle{3};  ///< Blocks the line of sight.
inline constexpr Layer kPlayer{4};
inline constexpr Layer kArmy{5};
inline constexpr Layer kEnemy{6};
inline constexpr Layer kProjectile{7};
inline constexpr Layer kResourceNode{8};      ///< Trees and mines.
inline constexpr Layer kResourceCollider{9};  ///< A pickup that is still falling.
inline constexpr Layer kResource{10};         ///< A pickup that has landed.
inline constexpr Layer kZone{11};
inline constexpr Layer kUnbuildable{12};
inline constexpr Layer kShip{13};
inline constexpr Layer kEnemyProjectile{14};
inline constexpr Layer kDebris{15};

}  // namespace tide::layers
