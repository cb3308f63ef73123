/*
 * Creates text elements in a given style; AddLabel builds on AddText and adds what keeps the words
 * in step with the language.
 */
#include "content/windows/kit/labels.h"

#include "engine/scene/object.h"
#include "engine/ui/element.h"
#include "game/core/localization/localization_manager.h"
#include "game/core/localization/localized_text.h"

namespace tide {

Text& AddLabel(Object& parent, const std::string& key, const Placement& placement, const TextStyle& style) {
    Text& label = AddText(parent, key, placement, style, Localized(key));
    // The text already shows the current language; this component keeps the key, so the words can
    // be looked up again later.
    label.object().Add<LocalizedText>(key);
    return label;
}

Text& AddText(Object& parent, std::string name, const Placement& placement, const TextStyle& style, std::string text) {
    Text& label = AddElement(parent, std::move(name), placement).Add<Text>(std::move(text), style.size);
    label.color = style.color;
    label.outlineColor = style.outline;
    label.alignment = style.alignment;
    label.wraps = style.wraps;
    label.growth = style.growth;
    return label;
}

}  // namespace tide
