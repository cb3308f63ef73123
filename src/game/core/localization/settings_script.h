#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace tide {

class GamePlayController;
class Image;
class Text;

struct Languages {
    std::string language;  ///< As the workbook's column is headed.
    Sprite languageFlag;
};

/// The language picker of the settings window.
class SettingsScript : public Component {
public:
    Ref<GamePlayController> gamePlayController;
    Ref<Image> languageFlag;
    Ref<Text> language;
    std::vector<Languages> languages;

    /// Moves along the list, stopping at its ends.
    void ChangeLanguage(int step);
    void SaveSettings();

private:
    void OnStart() override;
    void ApplyLanguage();

    int languageIndex_ = 0;
};

}  // namespace tide
