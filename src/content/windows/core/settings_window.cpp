/*
 * Builds the settings window: a music switch, a sound switch and a language picker in one column,
 * and the HUD button that opens it. The switches are handed to the SoundManager, which reacts to
 * their taps. The picker works through a SettingsScript on the window's root, whose list of
 * languages must be filled before the picker is built. A small component checks the shown language
 * each frame and sets which arrows can be tapped.
 */
#include "content/windows/core/settings_window.h"

#include "content/windows/hud.h"
#include "content/windows/kit/kit.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/localization/localization_manager.h"
#include "game/core/localization/settings_script.h"
#include "game/core/sound/sound_manager.h"

namespace tide {
namespace {

Toggle& AddSwitchRow(Object& column, const std::string& name, const std::string& key, std::string icon) {
    Object& row = MakeRow(AddPanel(column, name + "Row", Sized(0, 76)), 12, {16, 10});
    AddIcon(row, std::move(icon), Sized(48, 48));
    AddLabel(row, key, Sized(0, 48), kHeadingText.Left());
    return AddToggle(row, name, Sized(96, 48));
}

/// Greys the arrow that points past either end of the languages, where a tap would change nothing.
class LanguageEnds : public Component {
public:
    LanguageEnds(SettingsScript& settings, Button& previous, Button& next)
        : settings_(settings), previous_(previous), next_(next) {}

private:
    void OnFrame() override {
        // The empty check also protects front() and back() below, which need at least one
        // language.
        if (!settings_ || !settings_->language || settings_->languages.empty()) return;
        const std::string& shown = settings_->language->text;
        // Comparing names each frame means that nobody has to report a change. With English first
        // and Uzbek last, English greys the left arrow, Uzbek the right one, and Russian neither.
        // A list of one language greys both.
        previous_->interactable = shown != settings_->languages.front().language;
        next_->interactable = shown != settings_->languages.back().language;
    }

    Ref<SettingsScript> settings_;
    Ref<Button> previous_, next_;
};

void AddLanguagePicker(Object& column, SettingsScript& settings) {
    Object& card = AddPanel(column, "Language", Sized(0, 136));
    AddLabel(card, "settings.language", TopStrip(34, {16, 10}), kHeadingText);
    Object& row = AddRow(card, "Picker", BottomStrip(64, {16, 16}), 10);

    Button& previous = AddButton(row, "PreviousLanguage", Sized(60, 60), {.icon = "arrow_left", .tone = Tone::Blue});
    Object& choice = MakeRow(AddPanel(row, "Choice", Sized(0, 60), Surface::Well), 8, {12, 4});
    settings.languageFlag = AddIcon(choice, "", Sized(48, 48));
    // Tells the icon about the flags it may show later, which is why the languages have to be
    // known by now.
    for (const Languages& language : settings.languages)
        settings.languageFlag->laterSprites.push_back(language.languageFlag);
    settings.language = AddText(choice, "Name", Sized(0, 48), kHeadingText.OneLine());
    Button& next = AddButton(row, "NextLanguage", Sized(60, 60), {.icon = "arrow_right", .tone = Tone::Blue});

    for (const auto& [button, step] : {std::pair{&previous, -1}, std::pair{&next, 1}}) {
        // The step is copied because the loop's pair is gone by the time of a tap. Saving is
        // subscribed after the change, so that it stores the new language.
        button->onClick.Subscribe(&settings, [&settings, step = step] { settings.ChangeLanguage(step); });
        button->onClick.Subscribe(&settings, &SettingsScript::SaveSettings);
    }
    row.Add<LanguageEnds>(settings, previous, next);
}

}  // namespace

void AddSettingsWindow(GamePlayController& game) {
    const Window window =
        AddWindow(game.object(), "SettingsWindow", {.titleKey = "settings.title", .size = {470, 410}});
    // Captures the root object itself, since the local Window ends with this function.
    AddHudButton(game, HudButton::Settings).onClick.Subscribe(&window.root, [&root = window.root] {
        root.SetActive(true);
    });
    Object& column = AddColumn(window.body, "Rows", Filling(), 12);

    SoundManager* sound = game.soundManager;
    sound->musicCheckMark = AddSwitchRow(column, "Music", "settings.music", "music");
    sound->musicCheckMark->onClick.Subscribe(sound, &SoundManager::CheckStateOfMusic);
    sound->soundCheckMark = AddSwitchRow(column, "Sound", "settings.sound", "sound");
    sound->soundCheckMark->onClick.Subscribe(sound, &SoundManager::CheckStateOfSound);

    SettingsScript& settings = window.root.Add<SettingsScript>();
    settings.gamePlayController = game;
    // This order is the one LanguageEnds relies on: its first and last entries are the ends of the
    // picker.
    settings.languages = {{std::string(kEnglish), Sprite("flag_en")},
                          {std::string(kRussian), Sprite("flag_ru")},
                          {std::string(kUzbek), Sprite("flag_uz")}};
    AddLanguagePicker(column, settings);
}

}  // namespace tide
