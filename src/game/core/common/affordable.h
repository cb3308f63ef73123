#pragma once

// How the interface tells what the player can have from what he cannot.

#include "engine/math/color.h"

namespace tide {

class Button;
class Text;

/// Colours an amount: red when there is not enough.
void TintAmount(Text& amount, bool enough, Color plenty = kWhite);

constexpr float EntryOpacity(bool usable) {
    return usable ? 1.0f : 0.5f;
}

/// A button that cannot be used does not answer, and shows its image at half opacity.
void SetUsable(Button& button, bool usable);

}  // namespace tide
