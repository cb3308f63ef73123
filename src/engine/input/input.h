#pragma once

#include "engine/math/math.h"

namespace tide {

/// The mouse or the first finger, as of this frame. Positions are pixels from the bottom-left corner.
struct Pointer {
    Vec2 position;
    Vec2 delta;  ///< Movement since the last frame.
    float wheel = 0;
    bool held = false;
    bool pressed = false;   ///< Went down this frame.
    bool released = false;  ///< Came up this frame; never the frame of the press, however quick the tap.
};

/// What the player's hands are doing.
class Input {
public:
    static const Pointer& GetPointer();
    /// WASD and the arrow keys as a direction no longer than 1, with y up.
    static Vec2 KeyDirection();
    /// Whether I, the developers' key, went down this frame.
    static bool InspectKeyPressed();
    static Vec2 ScreenSize();

private:
    friend class Engine;
    static void Poll();
};

}  // namespace tide
