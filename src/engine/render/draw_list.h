#pragma once

#include <array>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace tide {

class Water;

/// One mesh, or the part of it that moves with one bone, at one place.
struct DrawItem {
    static constexpr int kWhole = -1;

    MeshPtr mesh;
    Mat4 matrix{1};
    Material material;
    int bone = kWhole;
    float outlineWidth = 0;
};

/// The light of one frame. The defaults are a clear afternoon.
struct Lighting {
    struct Lamp {
        Vec3 position;
        float range;
        Color color;
    };

    Vec3 sunDirection = Normalized(Vec3(0.5f, -0.8f, 0.32f));
    Color sunColor{0.42f, 0.39f, 0.22f};
    Color ambientColor = Color::Hex(0xAEB2D2);
    Color fogColor = Color::Hex(0xBFE6F2);
    float fogStart = 60, fogEnd = 190;
    float groundHeight = 0;
    float night = 0;
    std::vector<Lamp> lamps;

    /// From the scene's atmosphere and directional lights.
    static Lighting OfScene();

    Color OnOpenGround() const;
    /// How far along the ground a shadow falls for each unit of height.
    Vec3 ShadowSlant() const;
};

/// The sea of one frame.
struct SeaItem {
    const Water* water = nullptr;
    TexturePtr chart;
    Vec4 chartArea;
};

/// What is in view in one frame, sorted by the pass that draws it. Drawables fill it; it knows nothing of OpenGL.
class DrawList {
public:
    Lighting lighting;
    std::vector<DrawItem> opaque, transparent, shadows, lightPools, outlines;
    SeaItem sea;

    DrawList(const Camera& camera, float aspect, Lighting lighting);

    /// Everything that is live, as the main camera sees it. `hidden` is a part of the screen, in pixels from its
    /// bottom-left corner, that will be painted over.
    static DrawList OfScene(float aspect, const Rect& hidden = {});

    const Camera& GetCamera() const { return camera_; }
    const Mat4& ViewProjection() const { return viewProjection_; }
    bool Sees(const Bounds& bounds) const;
    bool Sees(Vec3 center, float radius) const { return Sees({center - radius, center + radius}); }
    bool SeesShadowOf(const Bounds& bounds) const;
    /// Whether a model within those bounds, but for the sway of its leaves, lies wholly in what is hidden.
    bool Hides(const Bounds& bounds) const;

    /// To the opaque or the transparent items, as its material asks.
    void Add(DrawItem item);
    /// A ribbon that faces the camera, with a width and a colour at each point.
    void AddRibbon(const std::vector<Vec3>& points, const std::vector<float>& widths, const std::vector<Color>& colors);

private:
    Camera camera_;
    Mat4 viewProjection_;
    std::array<Vec4, 6> planes_;  ///< Of the view's frustum, facing in.
    /// Those that bound what is hidden, on its sides, facing in; none when nothing is.
    std::vector<Vec4> hiddenPlanes_;
};

/// The box around `bounds` once `matrix` has moved it.
Bounds Transformed(const Bounds& bounds, const Mat4& matrix);
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace tide
