#pragma once

// How the interface tells what the player can have from what he cannot.

#include "engine/math/color.h"

namespace tide {

class Button;

constexpr Color AmountColor(bool enough) {
    return enough ? kWhite : Color{1, 0, 0, 1};
}

constexpr float EntryOpacity(bool usable) {
    return usable ? 1.0f : 0.5f;
}

/// A button that cannot be used does not answer, and shows its image at half opacity.
void SetUsable(Button& button, bool usable);

}  // namespace tide
