/*
 * Checks the player's fleet in three settings: repairing a saved fleet file on launch, managing
 * ships and cannons in the harbor, and fighting at sea. The harbor tests work through the windows
 * and then read the save files, so that an item or payment must be right on disk too. The battle
 * tests sail to the battle scene first, then place ships by hand around the origin and let time
 * run. Their results follow from those positions, so moving a ship or changing its heading changes
 * what is tested.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/math/shapes.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/find.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/data/all_items_data.h"
#include "game/core/data/inventory_data.h"
#include "game/core/data/resources_data.h"
#include "game/core/scenes/scenes_controller.h"
#include "game/sea/battle/sea_battle_controller.h"
#include "game/sea/battle/ship_battle_ui_controller.h"
#include "game/sea/harbor/cannon_craft_ui.h"
#include "game/sea/harbor/cannon_manager_ui.h"
#include "game/sea/harbor/repair_ui.h"
#include "game/sea/harbor/ship_manager_ui.h"
#include "game/sea/ships/enemy_ship_controller.h"
#include "game/sea/ships/ship_cannon_controller.h"
#include "game/sea/ships/ship_controller.h"
#include "tests/support/test_game.h"

namespace tide {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// Each entry is wrong in its own way, and the launch must mend it or set it aside without dropping
// anything the player owned.
TEST(Fleet, ASavedFleetIsMadeWholeWithoutLosingAnything) {
    TestGame game(PreparedSave{});
    game.OverwriteSave("shipsData.json", R"({"ownedShips": [
        {"baseShipID": "submarine", "isEquipped": true},
        {"baseShipID": "petrel", "currentHealth": 99999, "equippedCannons": [{"baseItemDataID": "0070"}]},
        {"baseShipID": "gull", "isEquipped": true, "currentHealth": -5,
         "equippedCannons": [{}, {}, {"uniqueID": "spare", "baseItemDataID": "0071"}]}]})");
    game.Launch();

    const std::vector<ShipPtr> ships = game->playerShipsData->KnownShips();
    // The submarine is not a known ship, so petrel comes first and gull second, in the order of
    // the file.
    ASSERT_EQ(ships.size(), 2u);
    // Health is brought into range at both ends: 99999 becomes the ship's maximum here, and -5
    // becomes 0 for the gull below.
    EXPECT_EQ(ships[0]->currentHealth, ships[0]->baseShipData->maxHealth);
    EXPECT_EQ(ships[0]->equippedCannons.size(), 4u);
    // The single saved cannon sits in slot 0 and the list is filled up to four slots, so the first
    // empty one is 1.
    EXPECT_EQ(ships[0]->FirstEmptySlot(), 1);
    EXPECT_EQ(game->playerShipsData->GetEquippedShip(), ships[1]);
    EXPECT_EQ(ships[1]->currentHealth, 0);
    // The gull's only cannon was in its third slot, which it cannot keep. The cannon moves to the
    // player's items, as the next checks show.
    EXPECT_FALSE(ships[1]->HasCannon());

    EXPECT_TRUE(game.Owned("SwivelGun"));
    // The unknown ship stays in the file although KnownShips leaves it out, while the cannon's id
    // must be gone, or the cannon would exist twice.
    EXPECT_THAT(game.SavedText("shipsData.json"), AllOf(HasSubstr("submarine"), Not(HasSubstr("spare"))));
}

// The members are built in the order written, so game has to stay first: ship and harbor are both
// taken from it.
struct HarborTest : testing::Test {
    TestGame game{PreparedSave{
        .resources = {{"Money", 100}}, .carried = {"SwivelGun"}, .ship = "gull", .cannons = {"IronCannon"}}};
    ShipPtr ship = game->playerShipsData->GetEquippedShip();
    ShipManagerUI& harbor = *game->harborPanel->Get<ShipManagerUI>();
};

TEST_F(HarborTest, ACannonIsAlwaysInExactlyOneOfTheTwoFiles) {
    const ItemPtr fitted = ship->equippedCannons[0];
    const ItemPtr spare = game.Owned("SwivelGun");
    // Joins the names of the files that mention the cannon. One in both files gives the two names
    // run together and one in neither gives empty text, so comparing with a single name proves it
    // is in exactly one.
    const auto fileOf = [&](const ItemPtr& cannon) {
        std::string files;
        for (const char* file : {"inventoryData.json", "shipsData.json"}) {
            if (game.SavedText(file).find(cannon->uniqueID) != std::string::npos) files += file;
        }
        return files;
    };
    CannonManagerUI& fitting = *harbor.cannonManagerUI;
    fitting.Open(ship);

    // The first call swaps spare for fitted in slot 0. The second asks for slot 1 with a cannon
    // already aboard and the third for a slot the gull does not have. Neither changes anything, so
    // slot 1 stays empty and fitted stays in the inventory.
    fitting.InstallCannon(spare, 0);
    fitting.InstallCannon(spare, 1);
    fitting.InstallCannon(fitted, 2);
    EXPECT_EQ(fileOf(spare), "shipsData.json");
    EXPECT_EQ(fileOf(fitted), "inventoryData.json");
    EXPECT_EQ(ship->FirstEmptySlot(), 1);

    fitting.RemoveCannon(0);
    // The slot is already empty the second time. This call must not put the spare into the
    // inventory again, which the count of 1 checks.
    fitting.RemoveCannon(0);
    EXPECT_EQ(fileOf(spare), "inventoryData.json");
    EXPECT_EQ(std::ranges::count(game->inventoryData->itemInstances, spare), 1);
}

TEST_F(HarborTest, ATripClosesTheHarborAndEveryWindowOpenedFromIt) {
    // Each pass opens the windows again, since the trip before has closed them.
    for (const auto trip : {&ScenesController::GoToBase, &ScenesController::GoToBattleShips}) {
        game->harborPanel->SetActive(true);
        harbor.cannonManagerUI->Open(ship);
        harbor.repairUI->Open(ship);
        Object& foundry = *game->object().FindChild("Foundry");
        foundry.SetActive(true);
        CannonCraftUI& casting = *foundry.Get<CannonCraftUI>();
        casting.craftingDialog->SetActive(true);
        (game->scenesController.Get()->*trip)();
        game.FinishTrip();
        EXPECT_FALSE(harbor.object().IsActive());
        EXPECT_FALSE(harbor.cannonManagerUI->object().IsActive());
        EXPECT_FALSE(harbor.repairUI->object().IsActive());
        EXPECT_FALSE(foundry.IsActive());
        EXPECT_FALSE(casting.craftingDialog->IsActive());
    }
}

// A repair costs one coin per missing point and the player holds 100. From 99 the gull lacks 101
// of its 200 points, so it is refused. From 163 it lacks 37, which leaves 63 coins.
TEST_F(HarborTest, ARepairIsPaidOnceAndOnlyWhenItCanBe) {
    RepairUI& repair = *harbor.repairUI;
    const auto repairFrom = [&](int health) {
        ship->currentHealth = health;
        repair.Open(ship);
        repair.repairButton->onClick.Raise();
        // The second press finds the ship whole, or still too dear to mend, and must not charge.
        // Paying twice for the second repair would leave 26 coins, not 63.
        repair.repairButton->onClick.Raise();
    };
    repairFrom(99);
    EXPECT_FALSE(repair.repairButton->interactable);
    EXPECT_EQ(ship->currentHealth, 99);

    repairFrom(163);
    EXPECT_EQ(ship->currentHealth, 200);
    EXPECT_THAT(game.SavedText("resources.json"), HasSubstr(R"("Money","amount":63)"));
}

TEST_F(HarborTest, TheFleetTakesOneShipOfEachType) {
    // The fleet already has a gull, so only the first petrel is added and the size becomes 2.
    for (const char* id : {"gull", "petrel", "petrel"}) harbor.AddShip(game->shipDatabase->GetShipByID(id));
    ASSERT_EQ(game->playerShipsData->ownedShips.size(), 2u);
    // Adding a ship does not equip it. The gull stays in use until the button is pressed, and the
    // press then acts on the petrel.
    EXPECT_TRUE(ship->isEquipped);
    harbor.OnEquipPressed();
    EXPECT_EQ(game->playerShipsData->GetEquippedShip()->baseShipID, "petrel");
}

// The ships exist only once the trip to the battle has finished, so the constructor body looks
// them up instead of the member declarations.
struct SeaBattleTest : testing::Test {
    TestGame game{PreparedSave{.ship = "gull", .cannons = {"IronCannon"}}};
    Ref<ShipController> ship;
    std::vector<EnemyShipController*> enemies;

    SeaBattleTest() {
        game->scenesController->GoToBattleShips();
        game.FinishTrip();
        ship = FindFirst<ShipController>();
        enemies = FindAll<EnemyShipController>();
    }

    // Holds a ship in place. The speed limits of 0 keep it from sailing or turning, and the high
    // acceleration and deceleration take away at once any speed it still had.
    static void Moor(Ship& moored, Vec3 position, float heading = 0) {
        moored.maxSpeed = moored.rotationSpeed = 0;
        moored.acceleration = moored.deceleration = 1000;
        moored.object().SetPosition(position);
        moored.object().SetRotation(Euler(0, heading, 0));
    }
};

TEST_F(SeaBattleTest, CannonsFireOnlyWithinTheirArcAndTurnToTheNextEnemy) {
    Moor(*ship, {});
    // The enemies lie 12 units off on opposite sides, equally far away, so only the side they are
    // on tells them apart for the single cannon.
    Moor(*enemies[0], {-12, 0, 0});
    Moor(*enemies[1], {12, 0, 0});
    game.RunSeconds(5);
    EXPECT_EQ(enemies[0]->currentHealth, enemies[0]->maxHealth);
    EXPECT_EQ(enemies[1]->currentHealth, enemies[1]->maxHealth);

    enemies[0]->TakeDamage(1000);
    game.RunSeconds(4);
    EXPECT_LT(enemies[1]->currentHealth, enemies[1]->maxHealth);
    // Sinking one of the enemies is not yet a victory and pays nothing.
    EXPECT_EQ(game->resourcesData->GetResourceAmount("Money"), 0);
}

TEST_F(SeaBattleTest, OnStationARaiderWhoseCannonBearsKeepsItsHeadingUnlessARockIsInTheWay) {
    Moor(*ship, {});
    Moor(*enemies[1], {0, 0, 200});
    EnemyShipController& raider = *enemies[0];
    const Object& gun = raider.rightCannon->object();
    // The signed angle between the way the gun points and the level direction to the player's
    // ship. At 0 the gun points straight at it.
    const auto bearing = [&] { return SignedAngle(gun.Forward(), Flat(ship->object().Position() - gun.Position())); };
    // Putting attackPosition where the raider already lies makes it count as on station, so it has
    // no reason to sail.
    const auto turnTo = [&](float heading) {
        raider.object().SetPosition({-12, 0, 0});
        raider.object().SetRotation(Euler(0, heading, 0));
        raider.attackPosition = {-12, 0, 0};
    };
    // Within its arc, but well off its middle.
    float heading = 0;
    // Tries headings one degree at a time until the ship lies 19 to 21 degrees off the gun's
    // middle, on either side. No game time passes meanwhile, and reaching 360 means no heading
    // fits.
    for (turnTo(heading); heading < 360 && std::abs(std::abs(bearing()) - 20) > 1; turnTo(heading)) ++heading;
    ASSERT_LT(heading, 360);

    // The clear line has to come first, because the rock is not removed again.
    for (const bool blocked : {false, true}) {
        SCOPED_TRACE(blocked ? "a rock in the way" : "a clear line");
        turnTo(heading);
        // The rock stands halfway between the raider at -12 and the ship at 0.
        if (blocked) Object::Create("Rock", {-6, 0, 0}).Add<CapsuleCollider>(1.5f, 6);
        game.RunSeconds(2);
        const float turned = Angle(raider.object().Forward(), Euler(0, heading, 0) * kForward);
        EXPECT_EQ(turned > 5, blocked) << turned;
    }
}

TEST_F(SeaBattleTest, ARaiderNeverPicksAStationBeyondTheShipItFights) {
    // Otherwise it sails into the hull of a ship that sits still, and shoves it across the sea to that station.
    Moor(*ship, {});
    Moor(*enemies[1], {0, 0, 200});
    EnemyShipController& raider = *enemies[0];
    // A short stay makes the raider choose its next station almost at once, so many choices fit
    // into the test.
    raider.maxStandingTime = 0.1f;
    for (const Vec3& from : {Vec3(0, 0, -22), Vec3(-15, 0, -15), Vec3(22, 0, 0)}) {
        // The choice can differ from draw to draw, so each starting point is tried several times.
        for (int draw = 0; draw < 12; ++draw) {
            Moor(raider, from);
            // Setting the station to the starting point lets any later difference show that a new
            // one was chosen. The moored raider cannot sail there, so only the choice is tested.
            raider.attackPosition = from;
            ASSERT_TRUE(game.RunUntil([&] { return raider.attackPosition != from; }, 5));
            const Vec3 station = raider.attackPosition;
            // Measures how near the straight course passes to the ship at the origin. From (0,
            // -22) to (0, 22) it would be 0 and fail, while to (-15, -15) it is about 19.9 and
            // passes.
            EXPECT_GT(DistanceToSegment({}, {from.x, from.z}, {station.x, station.z}), 8)
                << "from " << from.x << ", " << from.z << " to " << station.x << ", " << station.z;
        }
    }
}

TEST_F(SeaBattleTest, AVictoryPaysOnceAndIsSavedWithItsRewards) {
    // The second volley strikes enemies that are already beaten and must not pay again. The money
    // is therefore checked against the range of a single reward.
    for (int volley = 0; volley < 2; ++volley) {
        for (EnemyShipController* enemy : enemies) enemy->TakeDamage(1000);
    }
    const ShipRewardEntry& coins = enemies[0]->shipData->rewards[0];
    const int money = game->resourcesData->GetResourceAmount("Money");
    EXPECT_THAT(money, AllOf(testing::Ge(coins.minAmount), testing::Le(coins.maxAmount)));
    EXPECT_THAT(game.SavedText("resources.json"), HasSubstr(fmt::format(R"("Money","amount":{})", money)));
    EXPECT_TRUE(game.Owned("IronCannon"));
}

TEST_F(SeaBattleTest, DamageIsKeptThroughTheTripHome) {
    ship->TakeDamage(12.5f);
    game.RunSeconds(0.2f);
    EXPECT_EQ(game->shipBattleUIController->playerHealthText->text, "187.5/200");
    // 200 less 12.5 is 187.5, which the battle shows in full, while the health kept with the fleet
    // is a whole number with the fraction dropped.
    EXPECT_EQ(ship->shipInstance->currentHealth, 187);

    ship->TakeDamage(1000);
    // Healing must not bring back a ship that has already sunk, so it still comes home with 0.
    ship->Heal(50);
    game->scenesController->GoToBase();
    game.FinishTrip();
    EXPECT_EQ(game->playerShipsData->GetEquippedShip()->currentHealth, 0);
    EXPECT_FALSE(game->shipBattleUIController->object().IsActive());
}

TEST_F(SeaBattleTest, ARamFreezesBothShipsAndTheOneStruckInTheSideForLonger) {
    Moor(*ship, {});
    EnemyShipController& raider = *enemies[0];
    raider.object().SetPosition({-20, 0, 0});
    raider.object().SetRotation(Euler(0, 90, 0));
    // The station lies beyond the player's ship, so the raider's straight course from -20 to 30
    // runs through its hull.
    raider.attackPosition = {30, 0, 0};
    Moor(*enemies[1], {0, 0, 200});

    ASSERT_TRUE(game.RunUntil([&] { return raider.IsFrozen(); }));
    // The ship struck in the side must still be frozen after this further wait.
    game.RunSeconds(0.6f);
    EXPECT_TRUE(game.Logged("ENEMY FRONT COLLISION"));
    EXPECT_TRUE(ship->IsFrozen());

    // Nor does it push against that hull for ever.
    EXPECT_TRUE(game.RunUntil([&] { return raider.attackPosition != Vec3(30, 0, 0); }, 60));
}

}  // namespace
}  // namespace tide
