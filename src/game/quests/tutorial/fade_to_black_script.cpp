/*
 * Dims graphics and locks buttons outside the spared objects, and records each one it changes so
 * that `RestoreUI` can put it back. `isFaded_` tells whether there is anything to undo.
 */
#include "game/quests/tutorial/fade_to_black_script.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/find.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace tide {
namespace {

constexpr float kOverlayOpacity = 0.5f;

}  // namespace

void FadeToBlackScript::FadeExcept(Object* target) {
    if (!target) return Log::Warning("FadeExcept: target is null");
    FadeExceptMany({target});
}

void FadeToBlackScript::FadeToBlackExceptTarget(const Graphic& target) {
    FadeExcept(&target.object());
}

void FadeToBlackScript::FadeExceptMany(const std::vector<Object*>& targets) {
    if (targets.empty()) return Log::Warning("FadeExceptMany: no targets");
    // Without this, dimmed colours would be recorded as originals, and a button locked by the
    // earlier fade would stay locked even if it is now spared.
    RestoreUI();
    const auto isSpared = [&targets](const Component& part) {
        return std::ranges::any_of(targets,
                                   [&part](Object* target) { return target && part.object().IsWithin(*target); });
    };

    for (Graphic* graphic : FindAll<Graphic>(Among::All)) {
        if (graphic == blackOverlay.Get() || isSpared(*graphic)) continue;
        originalColors_.push_back({graphic, graphic->color});
        graphic->color = Dim(graphic->color);
    }
    for (Button* button : FindAll<Button>(Among::All)) {
        // A button that its owner had already disabled is not recorded, so restoring does not
        // enable it by mistake.
        if (!button->interactable || isSpared(*button)) continue;
        disabledButtons_.emplace_back(button);
        button->interactable = false;
    }
    ShowOverlay(true);
    isFaded_ = true;
}

void FadeToBlackScript::RestoreUI() {
    // Clearing the flag at once makes a repeated call do nothing.
    if (!std::exchange(isFaded_, false)) return;
    // Graphics and buttons may be destroyed during a fade, hence the null checks in both loops.
    for (Button* button : std::exchange(disabledButtons_, {})) {
        if (button) button->interactable = true;
    }
    for (const auto& [graphic, original] : std::exchange(originalColors_, {})) {
        if (!graphic) continue;
        // What its owner has recoloured meanwhile, such as a tab that was left, keeps the newer colour.
        const Color meant = original.WithAlpha(graphic->color.a);
        // The current alpha goes into the comparison and is kept, so an element whose opacity
        // changed still gets its colour back. `dimFactor` has to stay the same from fade to
        // restore, or this match fails and the graphic keeps its dimmed colour.
        if (graphic->color == Dim(meant)) graphic->color = meant;
    }
    ShowOverlay(false);
}

Color FadeToBlackScript::Dim(Color color) const {
    return color.Shade(dimFactor);
}

void FadeToBlackScript::ShowOverlay(bool shown) {
    if (!blackOverlay) return;
    blackOverlay->color.a = shown ? kOverlayOpacity : 0;
    blackOverlay->object().SetActive(shown);
}

}  // namespace tide
