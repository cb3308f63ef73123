/*
 * Collects shores and charts the distance to them in a texture, which the draw list receives with
 * the area it covers. Adding a shore only drops the chart, and the next Submit makes it anew, so
 * many shores added in a row cost one charting.
 */
#include "engine/render/water.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/render/shaders.h"

namespace tide {

void Water::AddShore(Vec2 from, Vec2 to) {
    shores_.push_back({from, to, 0});
    chart_ = nullptr;
}

void Water::AddRoundShore(Vec2 center, float radius) {
    shores_.push_back({center, center, radius});
    chart_ = nullptr;
}

void Water::Submit(DrawList& list) {
    if (!chart_) ChartShores();
    list.sea = {this, chart_, chartArea_};
}

void Water::ChartShores() {
    constexpr float kTexelsPerUnit = 3;
    constexpr float kMaxTexels = 1024;

    const auto reachOf = [](const Shore& shore) {
        const float reach = shore.radius + kChartReach + 1;
        return Rect{glm::min(shore.from, shore.to) - reach, glm::max(shore.from, shore.to) + reach};
    };
    Rect area = shores_.empty() ? Rect{{0, 0}, {1, 1}} : reachOf(shores_[0]);
    for (const Shore& shore : shores_) {
        area = {glm::min(area.min, reachOf(shore).min), glm::max(area.max, reachOf(shore).max)};
    }
    // Each axis is capped by itself: 100 by 500 units become 300 by 1024 texels, which are then
    // not square.
    const glm::ivec2 size = glm::min(area.Size() * kTexelsPerUnit, kMaxTexels);
    const Vec2 texel = area.Size() / Vec2(size);

    // Texels out of reach of every shore keep this value, as all do when there are no shores.
    std::vector<float> distances(size.x * size.y, kChartReach);
    for (const Shore& shore : shores_) {
        const glm::ivec2 first = (reachOf(shore).min - area.min) / texel;
        const glm::ivec2 end = glm::min(glm::ivec2((reachOf(shore).max - area.min) / texel), size);
        for (int y = first.y; y < end.y; ++y) {
            for (int x = first.x; x < end.x; ++x) {
                const Vec2 point = area.min + (Vec2(x, y) + 0.5f) * texel;
                float& nearest = distances[y * size.x + x];
                // A round shore is a segment of no length: with radius 2, a point 5 from its
                // centre gets 3, and one inside it gets a negative distance.
                nearest = std::min(nearest, DistanceToSegment(point, shore.from, shore.to) - shore.radius);
            }
        }
    }

    Bitmap image(size.x, size.y);
    std::ranges::transform(distances, image.pixels.begin(), [](float distance) {
        return Pack({distance / kChartReach, distance / kSurfReach, 0});
    });
    chart_ = std::make_shared<Texture>(std::move(image));
    chartArea_ = {area.min, area.Size()};
}

}  // namespace tide
