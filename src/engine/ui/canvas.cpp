/*
 * Keeps the list of enabled canvases and works out the scale of the screen ones.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/statics.h"
#include "engine/input/input.h"

namespace tide {
namespace {

struct LiveCanvases {
    std::vector<Canvas*> list;
};

}  // namespace

float Canvas::ScreenScale() {
    const Vec2 ratio = Input::ScreenSize() / kDesignSize;
    // The tighter side decides: 1080 by 2400 pixels give min(2, 2.5) = 2. The floor keeps the
    // scale above zero.
    return std::max(std::min(ratio.x, ratio.y), 0.01f);
}

const std::vector<Canvas*>& Canvas::Live() {
    return Static<LiveCanvases>().list;
}

void Canvas::OnEnable() {
    Static<LiveCanvases>().list.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(Static<LiveCanvases>().list, this);
}

}  // namespace tide
