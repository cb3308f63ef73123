#pragma once

#include "engine/math/color.h"
#include "engine/ui/sprite.h"

namespace tide {

/// The colours of buttons, bars and ribbons. Green goes ahead, blue is a plain choice, gold buys or rewards, and red
/// closes or destroys.
enum class Tone { Green, Blue, Gold, Red, Purple, Grey, Wood };

Color ToneColor(Tone tone);

enum class Surface {
    Window,  ///< Cream in a wooden frame.
    Card,    ///< Pale and raised: a row of a list.
    Well,    ///< Tan and sunken: behind a list or a figure.
    Shade,   ///< Dark and see-through: over the scene, behind white text.
    Bubble,  ///< White with an ink line: speech, and signs in the world.
    Slot,    ///< A grey tile, to be tinted.
    Plain,   ///< A flat white rounded rectangle, to be tinted.
    Frame,   ///< A white rounded line, to be tinted: marks what is selected.
};

// The kit's generated sprites. Those without a tone are white, to be tinted.
Sprite SurfaceSprite(Surface surface);
Sprite ButtonSprite(Tone tone);
Sprite RoundButtonSprite(Tone tone);
Sprite RibbonSprite(Tone tone);
Sprite BarTrackSprite();
Sprite BarFillSprite();
Sprite DiscSprite();
Sprite RingSprite();
Sprite GlowSprite();
/// Rays, to turn behind a reward.
Sprite SunburstSprite();
/// The point under a `Surface::Bubble`.
Sprite BubbleTailSprite();

}  // namespace tide
