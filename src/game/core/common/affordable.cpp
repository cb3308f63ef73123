/*
 * Restyles an existing label or button to show whether something can be had. Nothing is
 * remembered, so a caller repeats the call when the answer changes.
 */
#include "game/core/common/affordable.h"

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tide {

void TintAmount(Text& amount, bool enough, Color plenty) {
    constexpr Color kLacking{1, 0, 0, 1};
    constexpr Color kDarkOutline = Color::Hex(0x2B2F45);
    amount.color = enough ? plenty : kLacking;
    // Red would drown in a dark outline.
    amount.outlineColor = enough ? kDarkOutline : kWhite;
}

void SetUsable(Button& button, bool usable) {
    button.interactable = usable;
    // The image is optional, and only its alpha changes, so its tint stays.
    if (auto* image = button.object().Get<Image>()) image->color.a = EntryOpacity(usable);
}

}  // namespace tide
