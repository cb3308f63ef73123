/*
 * Builds a window in which the kit's buttons, slots, bars and texts can be seen side by side and
 * tried out. `AddWidgetGallery` makes the window, puts a row of language tabs at its top and a
 * scroll list below, and then fills one titled card after another. `AddSection` creates each card
 * and returns it to the helper that adds the content. Titles are localization keys, while the
 * samples in `AddTexts` carry fixed text.
 */
#include "content/scenes/workshop/widget_gallery.h"

#include <array>
#include <string>

#include <fmt/format.h>

#include "content/windows/kit/kit.h"
#include "game/core/interface/widgets.h"
#include "game/core/localization/localization_manager.h"

namespace tide {
namespace {

void AddLanguageTabs(Object& body) {
    Object& row = AddRow(body, "Languages", TopStrip(56), 6);
    for (const std::string_view language : kLanguages) {
        // A language's name is no key, so it shows as it stands.
        Button& tab = AddTab(row, std::string(language), std::string(language));
        // The lambda keeps its own copy of `language`, so each tab still switches to its own one
        // after the loop has ended. Without a localization manager a click does nothing.
        tab.onClick.Subscribe(&tab, [language] {
            if (LocalizationManager* localization = LocalizationManager::Instance())
                localization->SetLanguage(language);
        });
    }
}

Object& AddSection(Object& list, const std::string& key) {
    Object& card = FitContent(MakeColumn(AddPanel(list, "Section", Sized(0, 0)), 10, {14, 10, 14, 18}));
    AddLabel(card, key, Sized(0, 30), kHeadingText.Left());
    return card;
}

void AddTexts(Object& card) {
    const TextStyle flowing = kBodyText.Left().Growing(TextGrowth::Height);
    AddText(card, "Latin", Sized(0, 0), flowing, "The quick brown fox jumps over the lazy dog, and wraps by itself.");
    AddText(card, "Cyrillic", Sized(0, 0), flowing, "Съешь же ещё этих мягких французских булок да выпей чаю.");
    AddText(card, "Shrunk", Sized(0, 34), kTitleText.Tint(palette::kGold).OneLine(),
            "Too long a line shrinks to fit its place");
}

void AddButtons(Object& card) {
    Object& first = AddRow(card, "Row", Sized(0, 66));
    AddButton(first, "Go", Sized(0, 66), {.key = "gallery.go"});
    ButtonText(AddButton(first, "Buy", Sized(0, 66), {.icon = "Money", .tone = Tone::Gold, .writable = true})).text =
        "250";
    AddButton(first, "Off", Sized(0, 66), {.key = "gallery.go", .tone = Tone::Blue}).interactable = false;

    Object& second = AddRow(card, "Row", Sized(0, 66), 14);
    AddBadge(AddButton(second, "Gift", Sized(66, 66), {.icon = "gift", .tone = Tone::Purple}).object(), "3");
    AddButton(second, "Back", Sized(60, 60), {.icon = "arrow_left", .tone = Tone::Blue, .round = true});
    AddToggle(second, "Toggle", Sized(96, 48)).SetOn(true);
    AddToggle(second, "Toggle", Sized(96, 48));
}

void AddBars(Object& card) {
    Object& row = AddRow(card, "Row", Sized(0, 48));
    Image& ring = AddImage(row, "Ring", Sized(48, 48), RingSprite(), ToneColor(Tone::Blue));
    ring.fill = ImageFill::Radial;
    Slider& bar = AddBar(row, "Bar", Sized(0, 30));
    Text& words = AddBarText(bar);

    Slider& slider = AddSlider(card, "Slider", Sized(0, 48));
    // The handler holds references to the bar, its words and the ring, so all three must live for
    // as long as it can be called.
    slider.onValueChanged.Subscribe(&bar, [&bar, &words, &ring](float value) {
        bar.SetValue(value);
        words.text = fmt::format("{:.0f}%", value * 100);
        ring.fillAmount = value;
    });
    // Set after the handler is attached, so that the first value reaches the other widgets too:
    // 0.7 turns the words into "70%".
    slider.SetValue(0.7f);
}

void AddGoods(Object& card) {
    constexpr std::array kItems{"Wood", "StoneAxe", "IronSword", "Blunderbuss", "GoldenSabre"};
    Object& slots = AddRow(card, "Slots", Sized(0, 80), 4);
    for (int i = 0; i < std::ssize(kItems); ++i) {
        const SlotParts slot = AddSlot(slots, kItems[i], Sized(0, 80), kItems[i]);
        // The index doubles as the rarity, so the five items show the values 0 to 4 in order. A
        // longer list needs a rarity for each new index.
        slot.frame.color = RarityColor(static_cast<ItemData_Scriptable::ItemRarity>(i));
        if (i == 0) slot.amount.text = "24";
        MakeButton(slot.frame.object());
    }

    Object& chips = AddRow(card, "Chips", Sized(0, 38), 12);
    // The first number is what is asked for and the second what is at hand: 12 covers 5 here,
    // while 3 falls short of 8 in the next chip.
    AddChip(chips, "Enough", Sized(0, 38)).Setup(Sprite("Board"), 5, 12);
    AddChip(chips, "Short", Sized(0, 38)).Setup(Sprite("Iron"), 8, 3);
    AddChip(chips, "Gain", Sized(0, 38)).Setup(Sprite("Experience"), 40);
}

}  // namespace

Object& AddWidgetGallery(Object& parent) {
    const Window window = AddWindow(parent, "WidgetGallery", {.titleKey = "gallery.title", .size = {510, 820}});
    AddLanguageTabs(window.body);
    // The 64 units kept free at the top hold the 56 units of tabs and a gap of 8.
    Object& list = AddScrollList(AddScrollView(window.body, "Scroll", Filling({0, 64, 0, 0})));
    AddButtons(AddSection(list, "gallery.buttons"));
    AddGoods(AddSection(list, "gallery.slots"));
    AddBars(AddSection(list, "gallery.bars"));
    AddTexts(AddSection(list, "gallery.texts"));
    return window.root;
}

}  // namespace tide
