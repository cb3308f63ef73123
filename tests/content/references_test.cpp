/*
 * Checks that the names by which content refers to other content lead somewhere. The first two
 * tests read the localization sheet itself: its keys, its empty cells and the places it leaves for
 * values. The other two start a game and look up words, scrolls, shots and sprites, first from the
 * item list and then in the loaded scenes.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/storage/enum_names.h"
#include "engine/storage/files.h"
#include "engine/storage/workbook.h"
#include "engine/ui/image.h"
#include "game/core/data/all_items_data.h"
#include "game/core/data/resource_manager.h"
#include "game/core/data/tags.h"
#include "game/core/localization/localization_manager.h"
#include "game/core/localization/localized_text.h"
#include "game/core/scenes/scenes_controller.h"
#include "tests/support/test_game.h"

namespace tide {
namespace {

using testing::IsEmpty;

TEST(ContentReferences, EveryKeyIsListedOnceAndHasWordsInEveryLanguage) {
    const auto sheet = ReadFirstSheet(*ReadFile(Platform::AssetFolder() / "Localization.xlsx"));
    ASSERT_TRUE(sheet);
    // Fixes the order of the columns, on which the test of translations relies when it takes
    // column 1 for English and the later ones for translations.
    EXPECT_THAT(sheet->front(), testing::ElementsAre("key", kEnglish, kRussian, kUzbek));
    std::set<std::string> keys;
    for (const std::vector<std::string>& row : *sheet) {
        // The set refuses a key it already holds, which makes `second` false for a duplicate.
        EXPECT_TRUE(keys.insert(row.front()).second) << row.front() << " is listed twice";
        EXPECT_THAT(row, testing::Each(testing::Not(IsEmpty())));
    }
}

/// The places that words leave for numbers and names, in order: "{0}" and "{1:D2}" of "{0} left, {1:D2}".
std::vector<std::string> Places(std::string_view words) {
    std::vector<std::string> places;
    for (std::size_t open = words.find('{'); open != words.npos; open = words.find('{', open + 1)) {
        const std::size_t close = words.find('}', open);
        // In "{0} left, {1:D2}" the second place opens at 10 and closes at 15, so 15 - 10 + 1 = 6
        // characters are taken. A brace that is never closed takes the rest of the words.
        places.emplace_back(words.substr(open, close == words.npos ? close : close - open + 1));
    }
    return places;
}

TEST(ContentReferences, EveryTranslationLeavesThePlacesThatItsEnglishLeaves) {
    const auto sheet = ReadFirstSheet(*ReadFile(Platform::AssetFolder() / "Localization.xlsx"));
    ASSERT_TRUE(sheet);
    for (const std::vector<std::string>& row : *sheet) {
        for (std::size_t column = 2; column < row.size(); ++column) {
            // The lists must match in order and in format: a translation that puts {1} before {0}
            // fails, and so does one that turns {1:D2} into {1}.
            EXPECT_EQ(Places(row[column]), Places(row[1])) << row.front() << " in " << sheet->front()[column];
        }
    }
}

TEST(ContentReferences, EveryItemHasItsWordsAndEveryGunItsShot) {
    TestGame game(PreparedSave{});
    ASSERT_THAT(game->allItemsData->item, testing::Not(IsEmpty()));
    for (const ItemData_Scriptable& item : game->allItemsData->item) {
        EXPECT_NE(Localized(item.localizationKey), item.localizationKey);
        // Holds both ways: an item that needs a recipe has a scroll, and an item with a scroll
        // needs a recipe.
        EXPECT_EQ(item.needReciept, item.scroll != nullptr) << item.itemName;
        if (item.gunweapon) EXPECT_TRUE(item.ammoPrefab && !item.shootSounds.empty()) << item.itemName;
    }
    for (std::string_view name : NamesOf<ResourceType>()) {
        const auto type = EnumFromName<ResourceType>(name);
        // None is a resource in name only and needs no sprite.
        if (type && type != ResourceType::None) EXPECT_TRUE(ResourceManager::GetResourceSprite(*type)) << name;
    }
}

TEST(ContentReferences, EverySceneLoadsWithoutAnErrorOrAnUnknownIconOrKey) {
    TestGame game(PreparedSave{.ship = "gull", .cannons = {"IronCannon"}});
    // Goes up from index 1 until Find returns null, so new scenes are covered without a change
    // here.
    for (int index = 1; const Scene* scene = Scenes::Find(index); ++index) {
        SCOPED_TRACE(scene->name);
        Scenes::Load(index);
        // Gives the scene time to run, so that errors from its first frames are logged as well.
        game.RunSeconds(0.5f);
        const std::optional<CurrentScene> kind = KindOfScene(scene->name);
        // A sea battle needs no starting place, nor does a scene that KindOfScene does not know.
        if (kind && kind != CurrentScene::SeaBattle) EXPECT_TRUE(FindWithTag(tags::kStartPos));
        for (const Image* image : FindAll<Image>(Among::All)) {
            EXPECT_TRUE(!image->sprite || image->sprite.Exists()) << image->sprite.Name();
        }
        for (const LocalizedText* label : FindAll<LocalizedText>(Among::All)) {
            // A key that is itself listed in kLanguages is let off, since its words may be the
            // same as the key.
            const bool namesALanguage = std::count(kLanguages.begin(), kLanguages.end(), label->key) > 0;
            if (!label->key.empty() && !namesALanguage) EXPECT_NE(Localized(label->key), label->key);
        }
        EXPECT_THAT(game.Errors(), IsEmpty());
        // Emptied after each scene, so that an error is reported only for the scene that caused
        // it.
        game.ClearLog();
    }
}

}  // namespace
}  // namespace tide
