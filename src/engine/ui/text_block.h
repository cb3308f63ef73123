#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace tide {

class CanvasPainter;

/// Words broken into lines, at the largest size up to the wanted one at which they fit their room.
struct TextBlock {
    struct Request {
        std::string text;
        float fontSize = 24;
        Vec2 room{1e6f};
        bool wraps = false;
        float lineSpacing = 0;

        bool operator==(const Request&) const = default;
    };

    struct Line {
        std::u32string characters;
        float width = 0;  ///< In ems.
    };

    Request request;
    std::vector<Line> lines;
    float fontSize = 0;
    Vec2 extent;

    explicit TextBlock(Request wanted);

    /// Inside the rectangle from the origin to `size`.
    void Paint(CanvasPainter& painter, Vec2 size, Vec2 alignment, Color color, Color outlineColor) const;

private:
    /// From one baseline to the next, in ems.
    float Pitch() const;
    void PaintLayer(CanvasPainter& painter, Vec2 corner, float alignment, Color color, float swell) const;
};

}  // namespace tide
