#pragma once

#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace tide {

/// The way in which a partly filled image grows: from the left, from the bottom, or clockwise from the top.
enum class ImageFill { Horizontal, Vertical, Radial };

/// Shows a sprite tinted by `color`. An icon keeps its proportions, a generated sprite stretches between its borders,
/// and without a sprite nothing is shown unless it is `solid`.
class Image : public Graphic {
public:
    Sprite sprite;
    /// Without a sprite, fills the rectangle with `color`.
    bool solid = false;
    ImageFill fill = ImageFill::Horizontal;
    /// How much of it is shown, 0..1.
    float fillAmount = 1;
    /// Pulses with gold, to draw the eye.
    bool shiny = false;
    /// Sprites that the rules may give it later, such as the pieces that a slot may hold. They are painted with the
    /// windows while the game loads, at the size that this image has then.
    std::vector<Sprite> laterSprites;

    explicit Image(Sprite sprite = {}, Color tint = kWhite) : sprite(std::move(sprite)) { color = tint; }

    void Paint(CanvasPainter& painter, Vec2 size) const override;
    void Rehearse(CanvasPainter& painter, Vec2 size) const override;

private:
    void PaintSprite(CanvasPainter& painter, const Sprite& look, Vec2 size) const;
};

}  // namespace tide
