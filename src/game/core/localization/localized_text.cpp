#include "game/core/localization/localized_text.h"

#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "game/core/localization/localization_manager.h"

namespace tide {

// A window that opens late in a frame is drawn before its texts start, and must not show them blank.
void LocalizedText::OnCreate() {
    uiText = object().Get<Text>();
    UpdateText();
}

void LocalizedText::OnStart() {
    uiText = object().Get<Text>();
    if (auto* manager = LocalizationManager::Instance()) manager->RegisterLocalizedText(*this);
}

void LocalizedText::UpdateText(const Font& font) {
    if (uiText) uiText->font = font;
    UpdateText();
}

void LocalizedText::UpdateText() {
    if (uiText && type == TextType::Options && !key.empty()) uiText->text = Localized(key);
}

}  // namespace tide
