/*
 * Hands ribbons to the draw list: a line from the points it is given, a trail from marks that it
 * drops along its object's way. A trail ages and grows only in `Submit`, so it knows where its
 * object was when frames were drawn, not in between.
 */
#include "engine/render/lines.h"

#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/scene/object.h"

namespace tide {

void LineRenderer::Submit(DrawList& list) {
    list.AddRibbon(points, std::vector(points.size(), width), std::vector(points.size(), color));
}

void TrailRenderer::Submit(DrawList& list) {
    constexpr float kShortestStep = 0.03f;
    const float now = Time::Now();
    const Vec3 position = object().Position();
    // Spent marks go first, so those left have some freshness, and a trail that has run empty
    // starts again even if its object has not moved.
    std::erase_if(marks_, [&](const Mark& mark) { return now - mark.time >= seconds; });
    if (emitting && (marks_.empty() || Distance(marks_.back().position, position) > kShortestStep)) {
        marks_.push_back({position, now});
    }

    std::vector<Vec3> points;
    std::vector<float> widths;
    std::vector<Color> colors;
    for (const Mark& mark : marks_) {
        // With `seconds` at 0.2, a mark 0.05 old has a freshness of 0.75, so a width of 0.2
        // becomes 0.15.
        const float freshness = 1 - InverseLerp(0, seconds, now - mark.time);
        points.push_back(mark.position);
        widths.push_back(width * freshness);
        colors.push_back(color.WithAlpha(color.a * freshness));
    }
    list.AddRibbon(points, widths, colors);
}

}  // namespace tide
