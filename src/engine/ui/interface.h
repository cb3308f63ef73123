#pragma once

#include <vector>

#include "engine/math/math.h"

namespace tide {

class Object;
class PointerHandler;
struct CanvasList;

/// All canvases together: what lies under a pixel, and their share of the frame.
class Interface {
public:
    /// The objects that stop the pointer at that pixel, topmost first.
    static std::vector<Object*> Raycast(Vec2 screenPoint);
    /// What a press at that pixel would go to, usable or not; null when there is nothing, or a panel is in the way.
    static PointerHandler* HandlerAt(Vec2 screenPoint);

    /// Hands this frame's pointer to the handlers. Costs nothing while the pointer is idle.
    static void RoutePointer();
    /// The world canvases, the floating texts and the screen canvases, ready to draw over the scene.
    static const CanvasList& Paint();
    /// Paints the screen canvases in and below `root`, shown or hidden, in view of their scroll views or not, where
    /// nobody sees them: their icons and letters are then made and on the device, and a window's first frame need
    /// not make them. Only where there is a screen.
    static void Rehearse(const Object& root);
};

}  // namespace tide
