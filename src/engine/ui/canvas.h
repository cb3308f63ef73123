#pragma once

#include <functional>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/scene/component.h"

namespace tide {

enum class CanvasSpace { Screen, World };

/// The root of a tree of elements, which are drawn parents first and in sibling order. A canvas below another
/// stands on its own.
///
/// A screen canvas covers the screen, scaled so that `kDesignSize` always fits in it. A world canvas is centred on its
/// object, takes its size from the object's `Element`, and is drawn under all screen canvases.
class Canvas : public Component {
public:
    static constexpr Vec2 kDesignSize{540, 960};

    CanvasSpace space = CanvasSpace::Screen;
    /// Higher is drawn later and hit first; ties go by creation. Below 0, it is hit only after the world canvases.
    int sortingOrder = 0;
    /// Set it while the canvas covers the screen with something opaque, to spare the drawing of the scene.
    bool hidesScene = false;

    /// In the world, the length of a canvas unit.
    float unitSize = 0.02f;
    /// In the world, ignores its object's rotation. Otherwise it is read looking along the object's forward axis.
    bool facesCamera = true;
    /// In the world, is hidden by whatever stands in front of it, as a marking on the ground should be.
    bool depthTested = false;
    /// Optional, and asked only when it is drawn: how opaque it is while it covers those pixels.
    std::function<float(const Rect& onScreen)> opacityAt;
    /// Optional, for a world canvas that faces the camera: the span of the screen's x, in pixels, that it slides
    /// sideways to stay within. It never slides past the point it stands at, unless that would take part of it off
    /// the screen: then it waits at the screen's edge. It fades out as the point leaves the span, and takes no tap once
    /// it has faded out.
    std::function<Vec2()> keptWithin;

    /// Pixels to a unit of the screen canvases.
    static float ScreenScale();
    /// The canvases that are enabled and active.
    static const std::vector<Canvas*>& Live();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tide
