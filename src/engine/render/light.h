#pragma once

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/render/drawable.h"

namespace tide {

/// A sun or moon that shines along its object's forward axis, or a lamp at its object's position.
///
/// Directional lights are blended into one, which casts the shadows; a scene without any gets an afternoon sun.
/// Every point light in view makes a pool on the ground, and the few nearest the camera also light models.
class Light : public Drawable {
public:
    enum class Kind { Directional, Point };

    Kind kind = Kind::Directional;
    Color color = kWhite;
    float intensity = 1;

    /// Added to a directional light's direction, so that it flatters the models wherever it stands in the sky.
    Vec3 lean;

    // For point lights only.
    float range = 5;
    float halo = 0;          ///< The radius of a glow in the air around it.
    float flicker = 0;       ///< How far the intensity wavers, 0..1.
    bool nightOnly = false;  ///< Comes on as `Atmosphere::night` rises.

    void Submit(DrawList& list) override;
};

/// The light and air of the scene as a whole. The first live one counts; without any, these defaults do.
///
/// A face shows its own colour where the ambient light and the sun on it add up to white.
class Atmosphere : public Component {
public:
    Color ambientColor = Color::Hex(0xAEB2D2);
    Color fogColor = Color::Hex(0xBFE6F2);  ///< Also the background.
    float fogStart = 60;                    ///< Distance from the camera.
    float fogEnd = 190;
    float groundHeight = 0;  ///< Of the plane on which shadows and pools of light fall.
    float night = 0;         ///< 0 by day, 1 at night.

    /// Null when the scene has none.
    static Atmosphere* Current();
};

}  // namespace tide
