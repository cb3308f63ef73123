/*
 * Steps through the list of languages and shows each choice at once in the flag, the name and all
 * localized texts. The choice goes straight into the game data, but reaches the disk only when
 * that record is saved, as `SaveSettings` does.
 */
#include "game/core/localization/settings_script.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/game_data.h"
#include "game/core/localization/localization_manager.h"
#include "game/core/save/save_controller.h"
#include "game/core/sound/sound_manager.h"

namespace tide {

void SettingsScript::OnStart() {
    for (int index = 0; index < std::ssize(languages); ++index) {
        // A saved language that is not in the list leaves the index at 0, so the first entry is
        // applied.
        if (languages[index].language == gamePlayController->gameData->language) languageIndex_ = index;
    }
    ApplyLanguage();
}

void SettingsScript::ChangeLanguage(int step) {
    gamePlayController->soundManager->ClickSound();
    // With three languages a step of 1 from index 2 stays at 2. The list must not be empty, or the
    // upper bound would be -1, below the lower one.
    languageIndex_ = std::clamp(languageIndex_ + step, 0, static_cast<int>(languages.size()) - 1);
    gamePlayController->gameData->language = languages[languageIndex_].language;
    ApplyLanguage();
}

void SettingsScript::SaveSettings() {
    gamePlayController->saveController->SaveGameData();
}

void SettingsScript::ApplyLanguage() {
    const Languages& chosen = languages[languageIndex_];
    languageFlag->sprite = chosen.languageFlag;
    language->text = chosen.language;
    LocalizationManager::Instance()->SetLanguage(chosen.language);
}

}  // namespace tide
