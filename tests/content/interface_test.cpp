/*
 * Checks that the interface can draw and say all it needs: icon files, sprites, the letters of the
 * typeface and the translated labels. Two tests work from the asset folder alone. The other two
 * launch the home scene and let it run for half a second before they search its objects.
 */
#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "app/launch.h"
#include "engine/platform/platform.h"
#include "engine/scene/find.h"
#include "engine/storage/files.h"
#include "engine/storage/workbook.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite_cache.h"
#include "engine/ui/text.h"
#include "game/core/data/all_items_data.h"
#include "game/core/localization/localization_manager.h"
#include "game/core/localization/localized_text.h"
#include "tests/support/test_engine.h"

namespace tide {
namespace {

TEST(InterfaceContent, EveryIconFileDrawsSomething) {
    TestEngine engine;
    for (const auto& file : std::filesystem::directory_iterator(Platform::AssetFolder() / "icons")) {
        const Bitmap icon = RasterizeIcon(file.path().stem(), 32);
        // Counts pixels more than half opaque, so an icon that can be read but leaves only faint
        // or stray marks still fails.
        EXPECT_GT(std::ranges::count_if(icon.pixels, [](Color32 pixel) { return pixel.a > 128; }), 100) << file;
    }
    EXPECT_FALSE(engine.Logged("unreadable"));
}

TEST(InterfaceContent, EveryItemAndEveryImageOfTheHomeIslandHasItsIcon) {
    TestEngine engine;
    ASSERT_TRUE(LaunchGame("GameScene"));
    engine.RunSeconds(0.5f);
    for (const ItemData_Scriptable& item : AllItemsData::Load().item)
        EXPECT_TRUE(item.itemSprite.Exists()) << item.itemName;
    for (const Image* image : FindAll<Image>(Among::All)) {
        // An image without a sprite passes; only one that names a sprite must have it.
        EXPECT_TRUE(!image->sprite || image->sprite.Exists()) << image->sprite.Name();
    }
}

TEST(InterfaceContent, TheTypefaceHasEveryCharacterOfEveryLanguage) {
    TestEngine engine;
    const auto sheet = ReadFirstSheet(*ReadFile(Platform::AssetFolder() / "Localization.xlsx"));
    ASSERT_TRUE(sheet);
    for (const auto& row : *sheet) {
        // MissingGlyphs gives back the characters it lacks, so an empty string means the cell can
        // be written in full. The heading row and the keys are checked too.
        for (const std::string& cell : row) EXPECT_EQ(MissingGlyphs(cell), "") << cell;
    }
}

TEST(InterfaceContent, EveryLabelIsTranslatedAndFitsInEveryLanguage) {
    TestEngine engine;
    ASSERT_TRUE(LaunchGame("GameScene"));
    engine.RunSeconds(0.5f);
    for (const std::string_view language : kLanguages) {
        // Must come before the lookups below, which give the words of the current language.
        LocalizationManager::Instance()->SetLanguage(language);
        for (const LocalizedText* label : FindAll<LocalizedText>(Among::All)) {
            if (label->type != TextType::Options || label->key.empty()) continue;
            Text& text = *label->object().Get<Text>();
            // Written straight into the text, so that Fits measures the words of this language.
            text.text = Localized(label->key);
            // Words equal to the key count as a missing translation, so a key must differ from its
            // words in every language.
            EXPECT_NE(text.text, label->key) << language;
            EXPECT_TRUE(text.Fits()) << label->key << ": " << text.text << " shrinks to " << text.FittedFontSize();
        }
    }
}

}  // namespace
}  // namespace tide
