/*
 * Holds a table of words by key and language, read from the first sheet of a workbook, and answers
 * for the current language. The first manager to be prepared becomes the shared instance, through
 * which the free functions look up their words; a later one destroys its own object. Texts
 * register themselves, and each is given its font and words again when a sheet is read or the
 * language changes. The saved game state can replace the language taken from the device.
 */
#include "game/core/localization/localization_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/platform/platform.h"
#include "engine/scene/object.h"
#include "engine/storage/files.h"
#include "engine/ui/text.h"
#include "game/core/data/game_data.h"
#include "game/core/localization/localized_text.h"

namespace tide {
namespace {

constexpr float kRegisteredLineSpacing = 20;
constexpr float kRefreshedLineSpacing = 35;

struct KeptManager {
    Ref<LocalizationManager> instance;
};

std::string_view DeviceLanguage() {
    // Only the start of the code counts, so "ru" and "ru-RU" both give Russian, and a code that
    // starts with neither prefix gives English.
    const std::string code = Platform::Current().Language();
    if (code.starts_with("uz")) return kUzbek;
    if (code.starts_with("ru")) return kRussian;
    return kEnglish;
}

}  // namespace

std::string Localized(std::string_view key) {
    const LocalizationManager* manager = LocalizationManager::Instance();
    return manager ? manager->GetLocalizedValue(key) : std::string(key);
}

std::string LocalizedFormat(std::string_view key, fmt::format_args arguments) {
    std::string words = Localized(key);
    try {
        // The words are parsed at run time, so a translation such as "{0} of {1}" given a single
        // argument throws here and is caught below.
        return fmt::vformat(words, arguments);
    } catch (const fmt::format_error& error) {
        Log::Error("The words for \"{}\" do not suit their arguments: \"{}\": {}", key, words, error.what());
        return words;
    }
}

LocalizationManager* LocalizationManager::Instance() {
    return Static<KeptManager>().instance;
}

void LocalizationManager::OnCreate() {
    // A second manager takes its whole object with it. One that was prepared before it woke is the
    // instance already, and `Prepare` then returns at once.
    if (Instance() && Instance() != this) return Destroy(object());
    Prepare();
}

void LocalizationManager::Prepare() {
    if (loaded_) return;
    Static<KeptManager>().instance = this;
    object().KeepAcrossScenes();
    currentLanguage_ = DeviceLanguage();
    LoadWorkbook();
    // Set after a failed read too, so no second one is tried. The table is then empty and every
    // lookup gives back its key.
    loaded_ = true;
}

void LocalizationManager::LoadWorkbook() {
    const Result<std::string> bytes = ReadFile(Platform::AssetFolder() / "Localization.xlsx");
    // An error from the file is passed on as the sheet's, so one check reports both.
    const Result<Sheet> sheet = bytes ? ReadFirstSheet(*bytes) : Failure{bytes.Error()};
    if (!sheet) return Log::Error("Error reading localization file: {}", sheet.Error());
    ReadSheet(*sheet);
}

void LocalizationManager::ReadSheet(const Sheet& sheet) {
    localizedText_.clear();
    // Row 0 holds the headings, and reading ends at the first empty row, so rows below a gap are
    // not taken. No row may be wider than the headings, which are indexed by its columns. When a
    // key comes twice, the later row's words replace the earlier ones.
    for (std::size_t row = 1; row < sheet.size() && !sheet[row].empty(); ++row) {
        Translations& translations = localizedText_[sheet[row][0]];
        for (std::size_t column = 1; column < sheet[row].size(); ++column) {
            translations[sheet[0][column]] = sheet[row][column];
        }
    }
    RefreshTexts();
}

std::string LocalizationManager::GetLocalizedValue(std::string_view key) const {
    const auto entry = localizedText_.find(key);
    // A key without a row and a row without the current language both end in the key itself.
    if (entry == localizedText_.end()) return std::string(key);
    const auto words = entry->second.find(currentLanguage_);
    return words == entry->second.end() ? std::string(key) : words->second;
}

void LocalizationManager::SetLanguage(std::string_view language) {
    currentLanguage_ = language;
    RefreshTexts();
}

void LocalizationManager::AdoptSavedLanguage(GameData_Scriptable& gameData) {
    // A saved name that is not among the known languages, an empty one included, is overwritten
    // with the current language. When the two already agree, the texts are not refreshed.
    if (std::find(kLanguages.begin(), kLanguages.end(), gameData.language) == kLanguages.end()) {
        gameData.language = currentLanguage_;
    } else if (gameData.language != currentLanguage_) {
        SetLanguage(gameData.language);
    }
}

void LocalizationManager::RegisterLocalizedText(LocalizedText& text) {
    // Lists are rebuilt all the time, and their dead entries would pile up here.
    std::erase_if(localizedTextElements_, [](const Ref<LocalizedText>& entry) { return !entry; });
    localizedTextElements_.emplace_back(text);
    const Font& font = Restyle(text, kRegisteredLineSpacing);
    Log::Info("Localization language of {0} is {1} font is {2}", text.object().Name(), currentLanguage_, font.name);
    Log::Info("Localization text add {0} font is {1}", text.object().Name(), font.name);
}

void LocalizationManager::RefreshTexts() {
    for (const Ref<LocalizedText>& text : localizedTextElements_) {
        // Entries whose text has been destroyed stay in the list until the next registration, so
        // they are skipped here.
        if (text) Restyle(*text, kRefreshedLineSpacing);
    }
}

// Picks one of four fonts: a tutorial text in Russian gets `cyrilicFont_NoOutline`, and any other
// text in Uzbek gets `englishFont`. `UpdateText` then sets the font and, for an `Options` text
// with a key, the words as well. The reference returned is to a member of the manager.
const Font& LocalizationManager::Restyle(LocalizedText& text, float cyrillicLineSpacing) const {
    const bool cyrillic = currentLanguage_ == kRussian;
    const bool plain = text.type == TextType::Tutorial;
    const Font& font =
        cyrillic ? (plain ? cyrilicFont_NoOutline : cyrilicFont) : (plain ? englishFont_NoOutline : englishFont);
    if (cyrillic && text.uiText) text.uiText->lineSpacing = cyrillicLineSpacing;
    text.UpdateText(font);
    return font;
}

}  // namespace tide
