#pragma once

// Widgets that stand in the world. Their canvases face the camera by themselves, and a canvas unit is 0.02 world
// units, which is about a pixel from the usual camera.

#include <string>

#include "content/windows/kit/skin.h"
#include "engine/ui/floating_text.h"

namespace tide {

class Object;
class Slider;

Object& AddWorldCanvas(Object& parent, std::string name, Vec3 localPosition, Vec2 size);
/// Slides a world canvas sideways, as far as the point it stands at, to keep it clear of the buttons at the sides of
/// the heads-up display and of the screen's edges. Bubbles do it by themselves.
Object& KeepClearOfSides(Object& canvas);
/// Lies flat on the ground, read from the south, and is hidden by what stands on it.
Object& AddGroundCanvas(Object& parent, std::string name, Vec3 localPosition, Vec2 size);

/// A full bar, the only child of a new canvas named "Canvas" that floats `height` above `parent`.
Slider& AddWorldBar(Object& parent, float height, Tone tone = Tone::Red, float width = 64);
/// A white speech bubble whose tail points down at `localPosition`, kept clear of the sides. It is a canvas: add icons
/// and dark texts to it.
Object& AddBubble(Object& parent, std::string name, Vec3 localPosition, Vec2 size);

// The styles of the numbers that pop up in the world.
FloatingText DamageNumbers();
FloatingText HurtNumbers();  ///< For the player's own wounds.
FloatingText HealNumbers();
FloatingText GainNumbers(std::string icon = {});
/// The words of a localization key.
FloatingText PopupWords(std::string key, Color color);

}  // namespace tide
