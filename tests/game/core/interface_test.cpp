/*
 * Covers how interface objects are found by name or path, how a list of buttons is sorted, and how
 * texts follow the chosen language. The registry tests share one small tree with an inactive
 * branch and repeated names. The localization tests feed a sheet to the manager or launch the
 * whole game, then change the language and read the texts that result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/prefabs/controller/core_services.h"
#include "engine/scene/prefab.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/data/game_data.h"
#include "game/core/interface/ui_button_containers.h"
#include "game/core/interface/widgets.h"
#include "game/core/localization/localization_manager.h"
#include "game/core/localization/localized_text.h"
#include "game/economy/inventory/item_slot.h"
#include "tests/support/test_game.h"

namespace tide {
namespace {

class Registry : public testing::Test {
protected:
    Registry() {
        // An inactive branch must still be searched, as windows are looked up while they are
        // closed.
        bag.SetActive(false);
        registry.defaultSearchRoot = root;
    }

    TestEngine engine;
    Object& root = Object::Create("Root");
    Object& emptyPanel = root.AddChild("Panel");
    Object& shopSlot = root.AddChild("Shop").AddChild("Slot");
    // The second child called "Panel". The first is empty, so a search that stops at the first
    // match finds no slot.
    Object& bag = root.AddChild("Panel");
    Object& firstSlot = bag.AddChild("Slot(Clone)");
    Object& secondSlot = bag.AddChild("Slot (2)");
    UIButtonContainers& registry = root.Add<UIButtonContainers>();
};

TEST_F(Registry, RegisteredNamesIgnoreCaseAndTheFirstWins) {
    registry.Register("Inventory", bag);
    registry.Register("inventory", shopSlot);
    registry.RebuildCache();
    EXPECT_TRUE(engine.Logged("duplicate uiName 'inventory'"));
    EXPECT_EQ(UIButtonContainers::ResolveGlobal("INVENTORY"), &bag);
    EXPECT_EQ(registry.Resolve("  "), nullptr);
}

TEST_F(Registry, PathsBacktrackThroughInactiveNamesakes) {
    // Extra slashes are ignored and the path may begin with the root itself. The first "Panel" has
    // no such child, so the search goes back and tries the second.
    EXPECT_EQ(registry.Resolve("/Root//Panel/Slot (2)"), &secondSlot);
    // Each step of a path must be a direct child, and the slots lie one level deeper.
    EXPECT_EQ(registry.Resolve("Root/Slot"), nullptr);
}

TEST_F(Registry, LooseNamesCountFromTheStepsSearchRoot) {
    // An empty or unknown step searches from the default root. Indexes count from zero in tree
    // order: "Slot [2]" is the third slot after the shop's and the clone. An index too large for
    // an int gives the first match. When the name is not found, the parent itself is the answer,
    // if there is one.
    registry.stepSearchRoots = {{"bag", bag}, {"empty", emptyPanel}};
    const std::tuple<const char*, const char*, const char*, Object*> cases[] = {
        {"", "Slot", "", &shopSlot},
        {"unknown", "Slot [2] ", "", &secondSlot},
        {"bag", "Slot", "", &firstSlot},
        {"bag", "Sl[99999999999]", "", &firstSlot},
        {"empty", "Slo", "Root/Shop", &shopSlot},
        {"empty", "Nothing", "Panel[1]", &bag},
        {"", "Nothing", "", nullptr},
    };
    for (const auto& [step, name, parent, expected] : cases) {
        EXPECT_EQ(registry.ResolveSmart(step, name, parent), expected) << step << ", " << name << ", " << parent;
    }
}

TEST_F(Registry, TheSorterPutsUsableButtonsFirstAndKeepsTheirOrder) {
    Object& list = root.AddChild("List");
    // Usable and unusable buttons alternate, so the result shows both the grouping and the order
    // kept within each group.
    for (const std::string name : {"off1", "on1", "off2", "on2"}) {
        list.AddChild(name).Add<Button>().interactable = name.starts_with("on");
    }
    list.Add<ButtonSorter>().buttonContainer = list;
    engine.RunSeconds(0.2f);
    std::string order;
    for (const Object* child : list.Children()) order += child->Name();
    EXPECT_EQ(order, "on1on2off1off2");
}

TEST(Localization, TextsFollowTheLanguageAndFallBackToTheKey) {
    TestEngine engine;
    LocalizationManager& manager = PlaceLocalization();
    // The later of two rows with one key wins. An empty translation is shown as empty, while a
    // missing key shows itself.
    manager.ReadSheet(
        {{"key", "English", "Русский"}, {"hi", "old", "old"}, {"hi", "Hello", "Привет"}, {"blank", "", ""}});
    const auto addText = [](TextType type) -> Text& {
        Text& text = Object::Create("Text").Add<Text>("mine");
        text.object().Add<LocalizedText>("hi", type);
        return text;
    };
    const Text& option = addText(TextType::Options);
    const Text& hint = addText(TextType::Tutorial);
    // This text is gone before the language changes, so the change must not reach a destroyed
    // object.
    Destroy(addText(TextType::Options).object(), 0.05f);
    engine.RunSeconds(0.1f);
    EXPECT_EQ(option.text, "Hello");
    EXPECT_EQ(Localized("blank"), "");
    EXPECT_EQ(Localized("absent"), "absent");

    manager.SetLanguage(kRussian);
    EXPECT_EQ(option.text, "Привет");
    // A tutorial text keeps its own words and takes only the font of the language.
    EXPECT_EQ(hint.text, "mine");
    EXPECT_EQ(hint.font, manager.cyrilicFont_NoOutline);
    // The sheet has no column for this language, so the key is shown.
    manager.SetLanguage(kUzbek);
    EXPECT_EQ(option.text, "hi");
}

TEST(Localization, WordsWhosePlacesDoNotSuitTheArgumentsShowAsTheyStand) {
    TestEngine engine;
    LocalizationManager& manager = PlaceLocalization();
    // One argument is passed. The Russian text asks for a second, and the Uzbek one has an unknown
    // format and an open brace, so both must appear unformatted.
    manager.ReadSheet({{"key", "English", "Русский", "O'zbekcha"}, {"Lvl {0}", "Lvl {0}", "Ур. {1}", "{0:q}-dar. {"}});
    EXPECT_EQ(LevelCaption(3), "Lvl 3");
    for (const std::string_view language : {kRussian, kUzbek}) {
        manager.SetLanguage(language);
        // Clears the report of the language before, so that each one must log its own.
        engine.ClearLog();
        EXPECT_EQ(LevelCaption(3), manager.GetLocalizedValue("Lvl {0}"));
        EXPECT_TRUE(engine.Logged("Lvl {0}")) << language;
    }
}

// A scene's objects wake only once it is all built, and the windows built with it must not carry keys until then.
TEST(Localization, TheWordsAreReadWhileTheSceneIsStillBeingBuilt) {
    TestEngine engine;
    const Wiring wiring;
    PlaceLocalization();
    EXPECT_EQ(Localized("item.Wood"), "Wood");
}

TEST(Localization, TheDevicesLanguageServesUntilOneIsSaved) {
    TestGame game;
    game.Device().language = "uz";
    PreparedSave{}.Write();
    game.Launch();
    EXPECT_EQ(Localized("item.Wood"), "Yog'och");

    // The language taken at the first launch was saved, so a later change of the device has no
    // effect.
    game.Device().language = "ru";
    game.Launch();
    EXPECT_EQ(Localized("item.Wood"), "Yog'och");

    // An unknown saved language counts as none, so the device's Russian serves.
    game->gameData->language = "Klingon";
    game.Launch();
    EXPECT_EQ(Localized("item.Wood"), "Дерево");
}

}  // namespace
}  // namespace tide
