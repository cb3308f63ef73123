#pragma once

#include <functional>
#include <optional>

#include "engine/math/color.h"
#include "engine/math/shapes.h"

namespace tide {

class Canvas;
class Object;

/// A flat transform: the images of the two axes, and of the origin.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin;

    Vec2 Apply(Vec2 point) const { return origin + x * point.x + y * point.y; }
    /// Empty when the transform has collapsed to a line or a point.
    std::optional<Vec2> Undo(Vec2 point) const;
    /// The upright rectangle around the image of `rect`.
    Rect Enclose(const Rect& rect) const;
    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const;
};

/// An object as layout has placed it. Its own space runs from the origin to `size`.
struct LaidOut {
    Object* object = nullptr;
    Vec2 size;
    Affine toCanvas;
    /// What its ancestors leave visible, in canvas units.
    std::optional<Rect> clip;
    Color tint;
    bool blocksRaycasts = true;
};

/// One canvas as it stands now: where its elements are, and how its units map to the screen or the world.
/// Nothing is kept between frames, so layout is never stale, and costs nothing until someone looks.
class CanvasView {
public:
    /// Drawing also shows the presses of buttons, which must not move the area that they answer to. Rehearsing visits
    /// what is hidden as well, as though all of it were shown.
    enum class Purpose { Pointing, Drawing, Rehearsing };

    explicit CanvasView(const Canvas& canvas, Purpose purpose = Purpose::Pointing);

    /// Visits the shown objects in drawing order; when rehearsing, all of them.
    void Walk(const std::function<void(const LaidOut&)>& visit) const;
    /// Lays out no more than it takes to place one object of this canvas.
    LaidOut Locate(Object& object) const;

    bool IsInWorld() const;
    /// Whether any of the canvas can be seen.
    bool IsOnScreen() const;
    /// In pixels for a screen canvas, else in the world.
    Vec3 ToOutput(Vec2 canvasPoint) const { return origin_ + right_ * canvasPoint.x + up_ * canvasPoint.y; }
    Vec2 ToScreen(Vec2 canvasPoint) const;
    Rect ToScreen(const Rect& canvasRect) const;
    std::optional<Vec2> FromScreen(Vec2 screenPoint) const;

private:
    /// Slides the canvas along its x until it lies within `span` of the screen's x, and wholly on the screen.
    void KeepWithin(Vec2 span);
    LaidOut Root() const;
    LaidOut Place(const LaidOut& parent, Object& child, const Rect* arranged) const;
    void Walk(const LaidOut& node, const std::function<void(const LaidOut&)>& visit) const;

    const Canvas& canvas_;
    Purpose purpose_;
    Vec2 size_;
    Vec3 origin_, right_, up_;
    float fade_ = 1;  ///< Drawn at this opacity, as its point leaves the screen.
};

}  // namespace tide
