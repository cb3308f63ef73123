/*
 * Exercises the item, inventory and resource records directly, with an engine but no running game.
 * Each test gets a fresh engine and resource store from the fixture, then calls the records'
 * methods or feeds them JSON, and reads the fields that result. Item definitions are borrowed by
 * reference from the database that AllItemsData::Load returns.
 */
#include <climits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/storage/record.h"
#include "game/core/data/all_items_data.h"
#include "game/core/data/inventory_data.h"
#include "game/core/data/resources_data.h"
#include "tests/support/test_engine.h"

namespace tide {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;

class DataModel : public testing::Test {
protected:
    DataModel() { store.RestoreAllItemsDataReference(); }
    static ItemData_Scriptable& Item(std::string_view name) { return *AllItemsData::Load().GetItemByName(name); }

    TestEngine engine;
    ResourcesData_Scriptable store;
};

TEST_F(DataModel, ResourceNamesIgnoreCaseAndBlanks) {
    store.SetResourceAmount("ironplate", 2);
    // Case, spaces and the tab drop out of the name, so this changes the entry set above: 2 - 3 =
    // -1, and a debt is not raised to zero.
    store.AddResourceAmount(" Iron Plate\t", -3);
    EXPECT_EQ(store.GetResourceAmount("IRONPLATE"), -1);
    ASSERT_EQ(store.resources.size(), 1u);
    EXPECT_EQ(store.resources[0].resourceName, "ironplate");
    EXPECT_EQ(store.resources[0].category, ResourceCategory::Material);

    store.AddResource("moonrock", INT_MAX);
    // Twice INT_MAX does not fit an int, so the sum must not wrap to a negative. A name without
    // item data is logged but still counted.
    store.AddResource("moonrock", INT_MAX);
    EXPECT_GT(store.GetResourceAmount("moonrock"), 0);
    EXPECT_TRUE(engine.Logged("ItemData для 'moonrock' не найдено"));
}

TEST_F(DataModel, LoadingRefreshesTheResourceLookup) {
    store.SetResourceAmount("Wood", 5);
    store.SetResourceAmount("Stone", 5);
    // The loaded list replaces the old one, so a lookup kept from before would still find 5 of
    // each.
    ASSERT_TRUE(FromJson(R"({"resources":[{"resourceName":"Wood","amount":9}]})", store));
    EXPECT_EQ(store.GetResourceAmount("wood"), 9);
    EXPECT_EQ(store.GetResourceAmount("stone"), 0);
}

TEST_F(DataModel, ExperienceRaisesSeveralLevelsAndRoundsHalvesToEven) {
    ItemInstance sword(Item("IronSword"));
    // Level 1 takes 100 and leaves 150, level 2 takes 110 and leaves 40, and the next requirement
    // is 110 * 1.1 = 121.
    sword.GainExperience(250);
    EXPECT_EQ(std::tie(sword.level, sword.experience, sword.experienceToLevel), std::tuple(3, 40, 121));
    EXPECT_EQ(std::tie(sword.damageBonus, sword.armorBonus), std::tuple(2, 0));

    // A tenth more gives 126.5 and 115.5, and both halves go to the even neighbour: 126 and 116.
    for (const auto& [requirement, next] : {std::pair{115, 126}, std::pair{105, 116}}) {
        ItemInstance armor(Item("IronArmor"));
        armor.experienceToLevel = requirement;
        armor.GainExperience(requirement);
        EXPECT_EQ(std::tie(armor.experienceToLevel, armor.armorBonus), std::tuple(next, 1));
    }
}

TEST_F(DataModel, AnEditedInventoryCannotLevelUpForEver) {
    InventoryData inventory;
    // The null entry is dropped, and the base item stays unlinked until the test sets it below.
    ASSERT_TRUE(FromJson(R"({"itemInstances":[null,{"baseItemDataID":"0032","experience":999999999}]})", inventory));
    ASSERT_EQ(inventory.itemInstances.size(), 1u);
    EXPECT_TRUE(inventory.GetWeapons().empty()) << "an unlinked item matches no query";
    ItemInstance& sword = *inventory.itemInstances[0];
    sword.baseItemData = &Item("IronSword");
    sword.GainExperience(1);
    // Requirements that grow by a tenth from 100 add up to a billion after about 145 levels.
    EXPECT_LT(sword.level, 200);
}

TEST_F(DataModel, LootRollsOnlyTheStatisticsOfItsKind) {
    for (int roll = 0; roll < 50; ++roll) {
        const ItemPtr helmet = ItemInstance::CreateFromLoot(Item("IronHelmet"));
        EXPECT_EQ(helmet->damageBonus, 0);
        EXPECT_THAT(helmet->armorBonus, AllOf(Ge(0), Le(5)));
        EXPECT_THAT(helmet->durability, AllOf(Ge(50), Le(99)));
        EXPECT_EQ(ItemInstance::CreateFromLoot(Item("Default_Melee"))->durability, 100);
    }
}

TEST_F(DataModel, IdentifiersDifferBetweenClonesAndBetweenRunsWithOneSeed) {
    ItemInstance bow(Item("Bow"));
    bow.isEquipped = true;
    bow.experience = 7;
    const ItemPtr clone = bow.Clone();
    EXPECT_TRUE(clone->isEquipped);
    EXPECT_EQ(clone->experience, 0);
    EXPECT_NE(clone->uniqueID, bow.uniqueID);
    EXPECT_THAT(bow.uniqueID, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));

    // Identifiers must not come from the engine's seeded random numbers alone, or a new run would
    // repeat those already given out.
    engine.Restart();
    EXPECT_NE(ItemInstance(Item("Bow")).uniqueID, bow.uniqueID);
}

TEST_F(DataModel, FaultyDefinitionsAreRefusedByName) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("id":"2","recipe":{"ingredients":[{"item":"Wood","count":"3x"}]})", "not a count"},
        {R"("id":"2","recipe":{"ingredients":[{"item":"Wool","count":"3"}]})", "no resource \"Wool\""},
        {R"("id":"2","ammoID":"9")", "no ammunition"},
        {R"("id":"1")", "already taken"},
    };
    for (const auto& [fields, fault] : cases) {
        AllItemsData database;
        // Each case completes the second item, "Sling". The text must parse, because the fault is
        // to be found by Link and not by the parser.
        ASSERT_TRUE(ParseData(R"({"AllItems":[{"id":"1","name":"Wood"},{"name":"Sling",)" + fields + "}]}", database));
        EXPECT_THAT(database.Link().Error(), AllOf(HasSubstr("Sling"), HasSubstr(fault)));
    }
}

}  // namespace
}  // namespace tide
