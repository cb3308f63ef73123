#pragma once

#include <functional>
#include <string>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/ui/sprite.h"

namespace tide {

class CanvasPainter;

/// A style of number or word that pops up over a place in the world, rises and fades. Showing one makes no object.
struct FloatingText {
    Color color;
    float fontSize = 30;
    /// Put before and after a number.
    std::string prefix;
    std::string suffix;
    /// Asked each time the style is shown without a number, so that the words can follow the language.
    std::function<std::string()> words;
    /// Shown to the left.
    Sprite icon;
    float seconds = 0.9f;
    float rise = 70;     ///< In canvas units.
    float scatter = 24;  ///< The most that it drifts to a side, so that quick hits can be told apart.

    void Spawn(Vec3 position) const;
    /// Rounded to a whole number.
    void Spawn(Vec3 position, float number) const;
    void Spawn(Vec3 position, std::string text) const;
};

/// Paints those that are in the air, on a painter that is set to the screen's canvas units.
void PaintFloatingTexts(CanvasPainter& painter);

}  // namespace tide
