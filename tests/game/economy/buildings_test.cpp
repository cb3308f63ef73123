/*
 * Plays building sites, the upgrade panel and the buy zones of the Workshop scene in a running
 * game, then checks the stock, the log and the save files that result. The building tests start an
 * IslandGame from a PreparedSave, while the older zones are launched on a bare TestEngine.
 * BuiltLevels listens for the building event, so it has to exist before the action it is meant to
 * catch. Paying in a zone takes game time, so the tests run time before they check the outcome.
 */
#include <gmock/gmock.h>

#include "app/launch.h"
#include "engine/scene/find.h"
#include "engine/storage/files.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/data/all_items_data.h"
#include "game/core/data/tags.h"
#include "game/core/localization/localization_manager.h"
#include "game/core/save/save_system.h"
#include "game/economy/buildings/building_upgrade_ui.h"
#include "game/economy/legacy/bridges_controller.h"
#include "game/economy/legacy/buy_zone_script.h"
#include "game/quests/chain/quest_events.h"
#include "tests/game/economy/island_fixture.h"

namespace tide {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Keeps the level from each building event in order of arrival, so a repeated completion shows up
// as an extra element. The handler captures this, so an instance must stay where it was
// constructed.
struct BuiltLevels : Tracked {
    std::vector<int> levels;

    BuiltLevels() {
        QuestEvents::OnBuildingBuilt().Subscribe(this,
                                                 [this](Building_Scriptable&, int level) { levels.push_back(level); });
    }
};

TEST(Buildings, PaymentsComeInTensThenOnesAndAreWrittenOnLeaving) {
    IslandGame game(
        PreparedSave{.resources = {{"Wood", 12}, {"Stone", 2}}, .openAreas = {0, 3}, .onSale = {"Sawmill"}});
    const BuildingObject& site = game.Site("Sawmill");
    const BuiltLevels built;
    // Starts with the stock before any payment, so the drop from 12 to 2 is recorded even if the
    // first sample comes after it.
    std::vector<int> stocks{12};
    game.StandAt(site.buildingZone->Position(), 0);
    // The predicate samples the wood at every poll and ends the run once the stone is gone. Polls
    // between payments repeat a value; unique drops those neighbours and leaves 12, 2, 1, 0: one
    // payment of ten, then two of one.
    game.RunUntil([&] { return stocks.push_back(game.Stock("Wood")), game.Stock("Stone") == 0; });
    stocks.erase(std::ranges::unique(stocks).begin(), stocks.end());
    EXPECT_THAT(stocks, ElementsAre(12, 2, 1, 0));

    game.StandAt({0, 0, 10}, 0.1f);
    EXPECT_THAT(
        game.SavedText("Buildings/Sawmill.json"),
        HasSubstr(R"("resourcesSpend":[{"resourceType":1,"resourceCount":12},{"resourceType":16,"resourceCount":2}])"));
    // The wood started at 12, so finding that amount here would mean the stock had not been
    // written since the payment.
    EXPECT_THAT(game.SavedText("resources.json"), testing::Not(HasSubstr(R"("amount":12)")));

    game->resourcesData->SetResourceAmount("Wood", 3);
    // The site takes 3 more stone, 9 down to 6, on top of the 2 already paid.
    game->resourcesData->SetResourceAmount("Stone", 9);
    game.StandAt(site.buildingZone->Position(), 1);
    // A search after completion must not raise the event again.
    FindFirst<BuildingsManager>()->SearchAndSetData();
    EXPECT_THAT(built.levels, ElementsAre(0));
    EXPECT_EQ(game.Stock("Stone"), 6);
    EXPECT_THAT(game.SavedText("resources.json"), HasSubstr(R"("amount":6)"));
    EXPECT_TRUE(site.buildingObject->IsActive());
    EXPECT_FALSE(site.buildingZone->IsActive());
}

TEST(Buildings, AZoneThatIsAlreadyPaidCompletesOnce) {
    IslandGame game(PreparedSave{});
    Building_Scriptable& wreck = *game.Site("Wreck").buildingData;
    // Fully paid yet still marked active, so the search alone has to complete the building.
    wreck.resourcesSpend = wreck.resourceRequired;
    wreck.buildingActive = true;
    const BuiltLevels built;
    FindFirst<BuildingsManager>()->SearchAndSetData();
    EXPECT_THAT(built.levels, ElementsAre(0));
}

TEST(Buildings, UpgradesAreRefusedWhenShortAndAtTheTop) {
    IslandGame game(PreparedSave{.resources = {{"Board", 20}, {"Stone", 5}, {"Ironplate", 3}}}.WithFinishedIsland());
    BuildingUpgradeUI& panel = *BuildingUpgradeUI::Instance();
    const BuiltLevels built;
    panel.Show(*game.Site("Sawmill").buildingData, {});
    // The first upgrade takes 8 boards, 20 to 12. The next costs 4 iron plates, seen below as 50
    // to 46, and at most 3 are left, so the button goes dead. Raising onClick directly ignores
    // that state and shows that the handler refuses by itself.
    panel.upgradeButton->onClick.Raise();
    EXPECT_FALSE(panel.upgradeButton->interactable);
    panel.upgradeButton->onClick.Raise();
    EXPECT_EQ(game.Stock("Board"), 12);

    game->resourcesData->SetResourceAmount("Ironplate", 50);
    panel.upgradeButton->onClick.Raise();
    // Level 2 is the top, so this press must neither raise an event nor take plates.
    panel.upgradeButton->onClick.Raise();
    EXPECT_THAT(built.levels, ElementsAre(1, 2));
    EXPECT_EQ(game.Stock("Ironplate"), 46);
    EXPECT_EQ(panel.levelText->text, Localized("0144"));
    EXPECT_THAT(game.SavedText("Buildings/Sawmill.json"), HasSubstr(R"("buildingLevel":2)"));
}

TEST(Buildings, EveryNameInTheCatalogueMeansSomething) {
    IslandGame game(PreparedSave{});
    for (const Building_Scriptable& building : BuildingsDataContainer_Scriptable::Load().buildingsData) {
        // A key that comes back unchanged counts as having no translation.
        EXPECT_NE(Localized(building.localizationKey), building.localizationKey);
        for (const BuildingUpgradeLevel& step : building.upgradeLevels) {
            for (const auto& cost : step.requiredResources) {
                EXPECT_TRUE(game->allItemsData->GetItemByName(cost.resourceName)) << cost.resourceName;
            }
        }
    }
}

TEST(OlderBuyZones, ABridgeZoneWithoutItsBridgeSaysSoAndStillSells) {
    TestEngine engine;
    ASSERT_TRUE(LaunchGame("Workshop"));
    engine.RunSeconds(1);
    FindNamed("BridgeZone")->Get<BuyZoneScript>()->referenceGameObject.clear();
    // With no file beforehand, the one found at the end must come from this purchase.
    ASSERT_FALSE(FileExists(*SaveSystem::PathOf(save_files::kBridges)));
    FindNamed("PayBridge")->Get<Button>()->onClick.Raise();
    engine.RunSeconds(1.2f);
    EXPECT_TRUE(engine.Logged("BridgeZone: the bridge zone has no bridge to show"));
    EXPECT_FALSE(FindNamed("BridgeZone"));
    EXPECT_TRUE(FileExists(*SaveSystem::PathOf(save_files::kBridges)));
}

TEST(OlderBuyZones, ABoughtBridgeWithNothingToShowSaysSoAtStart) {
    TestEngine engine;
    ASSERT_TRUE(LaunchGame("Workshop"));
    engine.RunSeconds(1);
    BridgesController& bridges = *FindWithTag<BridgesController>(tags::kBRC);
    bridges.bridgesData.buildings.front().isActive = true;
    bridges.bridges.front().bridge = nullptr;
    bridges.CheckForActivatedBridge();
    EXPECT_TRUE(engine.Logged("BridgesController: bridge 1 has nothing to show"));
}

TEST(OlderBuyZones, PurchasesOutlastARestart) {
    TestEngine engine;
    ASSERT_TRUE(LaunchGame("Workshop"));
    engine.RunSeconds(1);
    const BuyZoneScript& well = *FindNamed("WellZone")->Get<BuyZoneScript>();
    EXPECT_EQ(well.board_Text->text, "5");
    EXPECT_FALSE(well.ironParent->IsActive());
    // Setting the data again must not put up a well that nobody has paid for.
    FindNamed("WellZone")->Get<BuyZoneScript>()->SetData();
    EXPECT_FALSE(FindNamed("Well"));

    for (const char* button : {"PayWell", "PayBridge"}) FindNamed(button)->Get<Button>()->onClick.Raise();
    engine.RunSeconds(1.2f);
    // Everything checked after this comes from the saved purchases, and bought zones must not
    // return.
    engine.Restart();
    ASSERT_TRUE(LaunchGame("Workshop"));
    engine.RunSeconds(1);
    EXPECT_TRUE(FindNamed("Well") && FindNamed("Bridge"));
    EXPECT_FALSE(FindFirst<BuyZoneScript>());
}

}  // namespace
}  // namespace tide
