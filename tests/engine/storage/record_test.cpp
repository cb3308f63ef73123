/*
 * Checks that one Describe method per record serves three jobs: ToJson writes a save, FromJson
 * reads it back, and ParseData reads designer data. Coin and Purse are sample records whose fields
 * differ in kind, from a bounded number and an enum to links, lists and shared pointers. The two
 * readers are held to different rules. A save may leave fields out, carry unknown keys or hold
 * values out of bounds, but one that fails to read leaves the record as it was. Designer data is
 * refused with an error that names the spot.
 */
#include "engine/storage/record.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/date_time.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

namespace tide {
namespace {

using testing::HasSubstr;

// The gap leaves values such as 1 without a name, which the tests of bad values rely on.
enum class Metal { Tin, Gold = 3 };

struct Mint {};

struct Coin {
    std::string name;
    Metal metal = Metal::Tin;
    const Mint* mint = nullptr;

    // The order of these calls is the order of the keys in the written text.
    void Describe(Fields& fields) {
        fields("name", name);
        fields("metal", metal);
        fields("mint", mint);
    }
};

struct Purse {
    int money = 7;
    float weight = 0.1f;
    // Unlike the other lists, this one packs its bits and can't hand out a bool reference to an
    // element, so it is a case of its own.
    std::vector<bool> seen;
    std::vector<Coin> coins;
    std::vector<std::shared_ptr<Coin>> lent;
    Vec3 place;
    Color tint;
    DateTime opened;
    int price = 0;

    void Describe(Fields& fields) {
        // Below, the bound is -5; above, it is that of int itself, so a saved 2147483648 is read
        // as 2147483647.
        fields("money", money, {.min = -5});
        fields("weight", weight);
        fields("seen", seen);
        fields("coins", coins);
        fields("lent", lent);
        fields("place", place);
        fields("tint", tint);
        fields("opened", opened);
        // Left out of saves and ignored when a save mentions it, yet filled by ParseData.
        fields.DataOnly("price", price);
    }
};

TEST(Record, WritesKeysInOrderAndReadsThemBack) {
    const Mint mint;
    const Purse purse{
        .seen = {true, false}, .coins = {{"Рубль \"1\"", Metal::Gold, &mint}}, .lent = {nullptr}, .place = {1, 2, 3}};
    // A link is written as 1 when set and 0 when null, and the null pointer in lent as a default
    // Coin.
    EXPECT_EQ(ToJson(purse), R"({"money":7,"weight":0.1,"seen":[true,false],)"
                             R"("coins":[{"name":"Рубль \"1\"","metal":3,"mint":1}],)"
                             R"("lent":[{"name":"","metal":0,"mint":0}],"place":{"x":1.0,"y":2.0,"z":3.0},)"
                             R"("tint":{"r":1.0,"g":1.0,"b":1.0,"a":1.0},"opened":"0001-01-01T00:00:00.0000000Z"})");
    EXPECT_THAT(ToJson(purse, JsonForm::Indented),
                HasSubstr("\n    \"seen\": [\n        true,\n        false\n    ],"));

    // A saved 1 can't tell which Mint was meant, so the first coin must hold the link already for
    // the texts to match. The second coin has to go, as the save lists one.
    Purse copy{.money = 0, .weight = 5, .coins = {{.mint = &mint}, {}}};
    ASSERT_TRUE(FromJson(ToJson(purse, JsonForm::Indented), copy));
    EXPECT_EQ(ToJson(copy), ToJson(purse));
}

TEST(Record, ANumberPastItsBoundsIsWrittenSoThatTheFileCanBeRead) {
    Purse purse;
    ASSERT_TRUE(FromJson(ToJson(Purse{.money = -6}), purse));
    EXPECT_EQ(purse.money, -5);
}

TEST(Record, SavesOverwriteOnlyWhatTheyMention) {
    // Reading puts a new Coin in the list instead of writing through the pointer, so whoever
    // shares the old one sees no change.
    const auto held = std::make_shared<Coin>(Coin{"held"});
    Purse purse{.weight = 2, .lent = {held}};
    ASSERT_TRUE(FromJson(R"({"money":-5,"later":[{}],"price":9,"lent":[{"name":"new","mint":81}]})", purse));
    EXPECT_EQ(purse.money, -5);
    EXPECT_EQ(purse.weight, 2);
    EXPECT_EQ(purse.price, 0);
    EXPECT_EQ(purse.lent.at(0)->name, "new");
    EXPECT_EQ(purse.lent.at(0)->mint, nullptr);
    EXPECT_EQ(held->name, "held");
}

TEST(Record, BadSavesChangeNothing) {
    // Both fields are sound and come first, so a reader that applied values as it went would leave
    // weight at 9.
    const std::string kGoodStart = R"({"weight":9,"seen":[true],)";
    const std::string cases[] = {
        "",
        "null",
        "[]",
        kGoodStart,
        kGoodStart + R"("money":"1"})",
        kGoodStart + R"("money":1.5})",
        kGoodStart + R"("coins":{}})",
        kGoodStart + R"("coins":[{},{"metal":"Gold"}]})",
        kGoodStart + R"("opened":"yesterday"})",
        kGoodStart + R"("deep":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
        kGoodStart + R"("long":")" + std::string(5 << 20, 'x') + "\"}",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 80));
        Purse purse;
        EXPECT_FALSE(FromJson(text, purse));
        EXPECT_EQ(ToJson(purse), ToJson(Purse()));
    }
}

TEST(Record, ASavedValueOutOfBoundsIsHeldToThemWithANote) {
    // Metal 1 has no name and falls back to Tin, which is 0, while 1e39 is past the largest float
    // and becomes that float.
    const std::pair<const char*, const char*> cases[] = {
        {R"("money":-6)", R"("money":-5,)"},
        {R"("money":2147483648)", R"("money":2147483647,)"},
        {R"("money":-1e300)", R"("money":-5,)"},
        {R"("place":{"x":2,"y":1e39})", R"("place":{"x":2.0,"y":3.4028235e+38,)"},
        {R"("coins":[{"name":"Ducat","metal":1},{"metal":3}])", R"("coins":[{"name":"Ducat","metal":0,"mint":0},)"
                                                                R"({"name":"","metal":3,"mint":0}])"},
        {R"("lent":[{"metal":64}])", R"("lent":[{"name":"","metal":0,"mint":0}])"},
    };
    for (const auto& [field, read] : cases) {
        SCOPED_TRACE(field);
        Purse purse;
        std::vector<std::string> notes;
        ASSERT_TRUE(FromJson(fmt::format(R"({{"weight":9,{}}})", field), purse, &notes));
        EXPECT_EQ(purse.weight, 9);
        EXPECT_THAT(ToJson(purse), HasSubstr(read));
        EXPECT_EQ(notes.size(), 1u);
    }

    Purse purse;
    std::vector<std::string> notes;
    ASSERT_TRUE(FromJson(R"({"coins":[{},{"name":"Ducat","metal":1}],"money":-9})", purse, &notes));
    // Notes follow the order of Describe, not that of the text: money comes first though the save
    // has it last.
    EXPECT_THAT(notes, testing::ElementsAre(HasSubstr("money: -9"), HasSubstr("coins[1 Ducat].metal: 1")));
}

TEST(Record, DesignerDataUsesNamesAndIsStrict) {
    const Mint royal;
    // A null from this lookup turns into the error that nothing has the name.
    const auto links = DataLinks().Add<Mint>([&](std::string_view name) { return name == "Royal" ? &royal : nullptr; });
    Purse purse;
    const Status status = ParseData(R"({"price":4, // A remark.
        "coins":[{"metal":"Gold","mint":"Royal"}],"place":[1,2,3],"tint":"#FF0033"})",
                                    purse, links);
    ASSERT_TRUE(status) << status.Error();
    EXPECT_EQ(purse.price, 4);
    EXPECT_EQ(purse.coins.at(0).metal, Metal::Gold);
    EXPECT_EQ(purse.coins.at(0).mint, &royal);
    EXPECT_EQ(purse.place, Vec3(1, 2, 3));
    EXPECT_EQ(purse.tint, Color::Hex(0xFF0033));

    // Each path gives the entry's index, and its name too when it has one.
    const std::pair<const char*, const char*> mistakes[] = {
        {R"({"coins":[{},{"name":"Ducat","metl":1}]})", R"(coins[1 Ducat]: unknown key "metl")"},
        {R"({"coins":[{"name":"Ducat","mint":"Rural"}]})", R"(coins[0 Ducat].mint: nothing is named "Rural")"},
        {R"({"coins":[{"metal":3}]})", "coins[0].metal: expected one of Tin"},
        {R"({"tint":"#12345"})", "tint: expected a colour"},
        {"{\n\n?", "line 3"},
    };
    for (const auto& [text, error] : mistakes) EXPECT_THAT(ParseData(text, purse, links).Error(), HasSubstr(error));
}

}  // namespace
}  // namespace tide
