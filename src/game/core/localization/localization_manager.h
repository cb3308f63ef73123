#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "engine/scene/component.h"
#include "engine/storage/workbook.h"
#include "engine/ui/font.h"

namespace tide {

class LocalizedText;
struct GameData_Scriptable;

/// The languages, as the workbook's columns are headed.
inline constexpr std::string_view kEnglish = "English";
inline constexpr std::string_view kRussian = "Русский";
inline constexpr std::string_view kUzbek = "O'zbekcha";
inline constexpr std::array kLanguages{kEnglish, kRussian, kUzbek};

/// The words for `key` in the current language; the key itself when there are none.
std::string Localized(std::string_view key);

/// The words for `key` with the arguments put in their places. Words whose places do not suit the arguments, as a
/// translation may have, are logged and shown as they stand.
std::string LocalizedFormat(std::string_view key, fmt::format_args arguments);
template <class... Arguments>
std::string LocalizedFormat(std::string_view key, const Arguments&... arguments) {
    return LocalizedFormat(key, fmt::format_args(fmt::make_format_args(arguments...)));
}

/// Reads the workbook once, answers for the current language, and keeps every localized text in step with it.
/// It needs an object of its own, which outlives scenes.
class LocalizationManager : public Component {
public:
    Font cyrilicFont{"Cyrillic"};
    Font cyrilicFont_NoOutline{"Cyrillic plain", false};
    Font englishFont{"Latin"};
    Font englishFont_NoOutline{"Latin plain", false};

    /// Ready before the load chain, which may bring a saved language.
    LocalizationManager() { hookOrder = -200; }

    /// Null until one has been created or prepared.
    static LocalizationManager* Instance();

    /// Reads the workbook now rather than when the object wakes, which in a scene that is still being built comes
    /// after its windows have been given their words. Reads only once.
    void Prepare();

    /// True once the read has ended, well or badly.
    bool IsLocalizationLoaded() const { return loaded_; }
    /// Takes the texts from a sheet whose first row names the languages and whose first column holds the keys.
    void ReadSheet(const Sheet& sheet);
    std::string GetLocalizedValue(std::string_view key) const;

    const std::string& CurrentLanguage() const { return currentLanguage_; }
    void SetLanguage(std::string_view language);
    /// Switches to the saved language; when there is none, the game state takes the current one.
    void AdoptSavedLanguage(GameData_Scriptable& gameData);

    void RegisterLocalizedText(LocalizedText& text);

private:
    using Translations = std::map<std::string, std::string>;

    void OnCreate() override;
    void LoadWorkbook();
    void RefreshTexts();
    const Font& Restyle(LocalizedText& text, float cyrillicLineSpacing) const;

    std::map<std::string, Translations, std::less<>> localizedText_;
    std::string currentLanguage_;
    std::vector<Ref<LocalizedText>> localizedTextElements_;
    bool loaded_ = false;
};

}  // namespace tide
