/*
 * Tests the player's defences: soldiers, the squad button, the army upgrades and the towers. Arena
 * gives a small battlefield where single figures are placed by hand, and its army and tower data
 * are shared with the panels, so a test can set a value there and watch what the figures do.
 * Upgrades are bought through the panels' own handlers, and one test launches the game again to
 * check that they were saved.
 */
#include "content/prefabs/combat/defences.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/data/game_data.h"
#include "game/core/data/resources_data.h"
#include "game/economy/stores/store_script.h"
#include "game/player/army/army_man_script.h"
#include "game/player/army/bots_upgrader.h"
#include "game/player/data/tower_data.h"
#include "game/player/towers/tower_data_container.h"
#include "game/player/towers/tower_manager.h"
#include "tests/support/arena.h"
#include "tests/support/test_game.h"

namespace tide {
namespace {

TEST(Soldier, ArmorSoftensHitsButNeverStopsThem) {
    Arena arena;
    arena->armyData->armor = 10;
    // With 10 armor, a blow of 17 loses 10 and leaves 7. Blows of 10 and 3 do not exceed the armor
    // and are halved instead, to 5 and 1.
    for (const auto& [damage, taken] : {std::pair{17, 7}, {10, 5}, {3, 1}}) {
        // Each blow gets a new soldier, so the loss can be measured from full health.
        ArmyManScript& soldier = arena.Add<ArmyManScript>(SoldierPrefab(), {2, 0, 0});
        soldier.HitDamage(damage);
        EXPECT_EQ(soldier.maxHealth - soldier.Health, taken) << damage;
    }
}

TEST(Soldier, FollowsAndShootsWithTheArmysDamageInEveryTier) {
    using enum Currentweapon;
    for (Currentweapon weapon : {Pistol, SMG, Shotgun, Rifle, None}) {
        Arena arena;
        arena->armyData->armyWeapon = weapon;
        arena->armyData->armyDamage = 7;
        const auto& soldier = arena.Add<ArmyManScript>(SoldierPrefab(), {-20, 0, 0});
        arena.RunSeconds(6);
        // The soldier starts 20 units off and has to come within 3.5 units of the origin.
        EXPECT_LT(Length(soldier.object().Position()), 3.5f);

        EnemyScript& dummy = arena.Add(Foe::Boss, soldier.object().Position() + Vec3(4, 0, -4));
        dummy.fov = 0;
        // An unarmed soldier must not hurt a target at this distance, so the wait is expected to
        // run out for None.
        ASSERT_EQ(arena.RunUntil([&] { return dummy.Health < dummy.maxHealth; }, 3), weapon != None);
        // A shot may land more than once, so the loss is checked as a multiple of the army's
        // damage of 7. Without a weapon it is 0, which passes too.
        EXPECT_EQ(RoundToInt(dummy.maxHealth - dummy.Health) % 7, 0);
    }
}

TEST(Soldier, DrawsRaidersOffThePlayerAndAnswersWithTheAxe) {
    Arena arena;
    arena->armyData->armyWeapon = Currentweapon::None;
    // The soldier stands between the player and the raider, so he is the first one that the raider
    // meets.
    const auto& soldier = arena.Add<ArmyManScript>(SoldierPrefab(), {0, 0, 3});
    const EnemyScript& raider = arena.Add(Foe::Captain, {0, 0, 9});
    ASSERT_TRUE(arena.RunUntil([&] { return raider.hitted; }));
    EXPECT_EQ(raider.currentEnemy, &soldier.object());
    EXPECT_EQ(raider.maxHealth - raider.Health, 50);
}

TEST(Squad, TheButtonReplacesTheOldSquadHoweverToughItIs) {
    // Usual soldiers, soldiers who outlast any one blow, and soldiers whose armor takes nearly all of it.
    for (const auto& [health, armor] : {std::pair{0, 0}, {5000, 0}, {0, 995}}) {
        SCOPED_TRACE(health + armor);
        Arena arena;
        // Zero stands for leaving the arena's own value as it is.
        if (health) arena->armyData->armyMaxHealth = health;
        if (armor) arena->armyData->armor = armor;
        for (int call = 0; call < 3; ++call) {
            FindNamed("Squad_Button", Among::All)->Get<Button>()->onClick.Raise();
            // The pause grows from no frames to two, so the second press comes before a single
            // frame has passed since the first. The frames after the last press let the old squad
            // go before the count.
            arena.RunFrames(call);
        }
        EXPECT_EQ(std::ssize(FindAllWithTag(tags::kArmy)), arena->armyData->armyCount);
    }
}

TEST(ArmyUpgrades, CostMoneyChangeTiersAndAreSaved) {
    TestGame game(PreparedSave{.money = 705});
    game->CallArmy();
    game->armyUpgrade->SetActive(true);
    BotsUpgrader& panel = *game->armyUpgrade->Get<BotsUpgrader>();
    // This is a copy, because the upgrades change the data in place.
    const ArmyData before = *game->armyData;
    // The taps go on after the money has run out. They spend 700 of the 705, and those that cannot
    // be paid for must change nothing.
    for (int tap = 0; tap < 6; ++tap) panel.UpgradeButton("Damage");
    panel.UpgradeButton("Boots");
    EXPECT_FALSE(panel.damageUpgrade->interactable);
    // A soldier already in the field takes up the new weapon without being called again.
    EXPECT_EQ(FindFirst<ArmyManScript>()->currentWeapon, Currentweapon::SMG);

    // The values below are read after a new launch, so they must come from the save.
    game.Launch();
    EXPECT_EQ(game->gameData->money, 5);
    EXPECT_EQ(game->armyData->armyDamage, before.armyDamage + 20);
    EXPECT_EQ(game->armyData->damageUpCost, before.damageUpCost + 200);
    EXPECT_EQ(game->armyData->armyWeapon, Currentweapon::SMG);
}

TEST(ArmyUpgrades, ArmorAndNumbersHaveACeiling) {
    Arena arena;
    // There is money to spare, so a locked button at the end can only mean that the ceiling was
    // reached. Health stays open, which confirms it.
    arena->gameData->money = 1'000'000;
    BotsUpgrader& panel = *arena->armyUpgrade->Get<BotsUpgrader>();
    for (int tap = 0; tap < 25; ++tap) {
        for (const char* name : {"Health", "Armor", "ArmyCount"}) panel.UpgradeButton(name);
    }
    EXPECT_EQ(arena->armyData->armorLevel, 20);
    EXPECT_EQ(arena->armyData->armyArmor, Armor::BlackSuiit);
    EXPECT_EQ(arena->armyData->armyCount, 10);
    EXPECT_EQ(panel.armorLevelText->text, "MAX LEVEL REACHED");
    // The two flags are joined by "or", so the check fails if either button is still open.
    EXPECT_FALSE(panel.armorUpgrade->interactable || panel.armyCountUpgrade->interactable);
    EXPECT_TRUE(panel.healthUpgrade->interactable);
}

TEST(Station, StaysClosedUntilThePlayerHasMoved) {
    Arena arena;
    arena.MoveHero(arena.Add<StoreScript>(ArmyPostPrefab(), {0, 0, 10}).object().Position());
    arena.RunSeconds(1);
    EXPECT_FALSE(arena->armyUpgrade->IsActive());
    // Setting a velocity is enough to count as having moved.
    arena.Hero().navMeshAgent->SetVelocity(kRight);
    arena.RunSeconds(1);
    EXPECT_TRUE(arena->armyUpgrade->IsActive());
}

TEST(Tower, PricesGrowByATenthRoundedUp) {
    const TowerData tower{.resourceRequired = {{ResourceType::Wood, 10}}};
    // The tenth is compounded and the rounding comes last: level 2 gives 12.1 and so 13, and level
    // 10 gives 25.94 and so 26. Rounding up at each level would reach 33 by then.
    for (const auto& [level, price] : {std::pair{0, 10}, {1, 11}, {2, 13}, {10, 26}}) {
        EXPECT_EQ(tower.GetUpgradeResources(level).front().resourceCount, price) << level;
    }
}

TEST(Tower, IsUpgradedThroughItsBandsWhileThePlayerCanPay) {
    Arena arena;
    const auto& tower = arena.Add<TowerDataContainer>(DefenceTowerPrefab(0), {0, 0, 10});
    // The rate starts low and must still be above zero after 29 upgrades.
    tower.towerData->towerAttackRate = 0.3f;
    TowerManager& panel = *arena->towerManager;
    arena.MoveHero(FindWithTag(tags::kTower)->Position());
    arena.RunSeconds(0.1f);
    EXPECT_TRUE(panel.towerUIPanel->IsActive());
    EXPECT_FALSE(panel.upgradeButton->interactable);
    // The handler is called although its button is locked, and it must refuse by itself when the
    // goods are missing.
    panel.OnUpgradeButtonClicked();
    EXPECT_EQ(tower.towerData->towerLevel, 1);

    for (const char* goods : {"Wood", "Stone"}) arena->resourcesData->SetResourceAmount(goods, 10'000);
    // Levels 1 to 10 show the first shape, 11 to 20 the second and 21 to 30 the third. Both sides
    // of each border are checked, with exactly one shape visible at a time.
    for (const auto& [level, band] : {std::pair{10, 0}, {11, 1}, {20, 1}, {21, 2}, {30, 2}}) {
        for (int tap = tower.towerData->towerLevel; tap < level; ++tap) panel.OnUpgradeButtonClicked();
        for (int index = 0; index < 3; ++index) EXPECT_EQ(tower.towerLevels[index]->IsActive(), index == band) << level;
    }
    const int wood = arena->resourcesData->GetResourceAmount("Wood");
    // At level 30 another press must neither raise the level nor take goods.
    panel.OnUpgradeButtonClicked();
    EXPECT_LT(wood, 10'000);
    EXPECT_EQ(arena->resourcesData->GetResourceAmount("Wood"), wood);
    EXPECT_EQ(tower.towerData->towerLevel, 30);
    EXPECT_GT(tower.towerData->towerAttackRate, 0);
}

TEST(Tower, EachBandHitsWithinTheRangeThatUpgradesWiden) {
    for (int level : {1, 15, 25}) {
        Arena arena;
        auto& tower = arena.Add<TowerDataContainer>(DefenceTowerPrefab(0), {0, 0, 15});
        TowerData& data = *tower.towerData;
        data.towerLevel = level;
        // The level was written directly, so the tower has to be told to switch to the band that
        // matches it.
        tower.CheckForLevel();
        // The raider stands a tenth of a unit out of reach, so the tower may hit it only after one
        // upgrade has widened the range.
        const EnemyScript& raider = arena.Add(Foe::Captain, {data.towerAttackDistance + 0.1f, 0, 15});
        EXPECT_FALSE(arena.RunUntil([&] { return raider.hitted; }, 3));
        data.Upgrade();
        EXPECT_TRUE(arena.RunUntil([&] { return raider.hitted; }, 3));
        // The damage is read after the upgrade, since the hit was made with the new value.
        EXPECT_EQ(raider.maxHealth - raider.Health, data.towerAttackDamage);
    }
}

}  // namespace
}  // namespace tide
