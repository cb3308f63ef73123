#pragma once

#include "engine/math/color.h"

namespace tide {

/// How a renderer shows its mesh. A plain value: keep a copy, assign another, and assign the copy back.
struct Material {
    /// Multiplies the mesh's colours; an alpha below 1 makes it see-through.
    Color tint = kWhite;
    /// Added after the lighting.
    Color emission = kBlack;
    /// Covers the mesh's colours, by as much as its alpha.
    Color overlay = kClear;
    bool unlit = false;
    /// Honours the alpha of the mesh's own colours.
    bool blended = false;
    /// Brightens what is behind it instead of covering it.
    bool additive = false;

    /// The look of something that has just been hit.
    static constexpr Material Flash(Color color = kWhite) { return {.overlay = color.WithAlpha(0.85f)}; }
    static constexpr Material Ghost(float opacity) { return {.tint = kWhite.WithAlpha(opacity)}; }
    static constexpr Material Glow(Color color = kWhite) { return {.tint = color, .unlit = true, .additive = true}; }

    constexpr bool IsTransparent() const { return blended || additive || tint.a < 1; }
    constexpr bool operator==(const Material&) const = default;
};

}  // namespace tide
