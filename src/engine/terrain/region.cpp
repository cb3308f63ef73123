/*
 * Describes an area by signed distance, negative inside. Each chained call appends a capsule or a
 * rounded box, and `DistanceTo` folds them into one number. Cuts are applied after all the shapes,
 * so a cut also takes from shapes added later. `Outward` samples that same number and so follows
 * the blended, wandering edge, while `Extent` only gives bounds for it.
 */
#include "engine/terrain/region.h"

#include <algorithm>

namespace tide {
namespace {

constexpr float kFarAway = 1000;

float SmoothMin(float a, float b, float blend) {
    if (blend <= 0) return std::min(a, b);
    // Within `blend` of a tie the result dips below the smaller value, which makes the fillet: two
    // distances of 1 with a blend of 2 give 1 - 4 / 8 = 0.5.
    return std::min(a, b) - Square(std::max(blend - std::abs(a - b), 0.0f)) / (4 * blend);
}

/// In about -1..1, with bays some six units wide and nicks of two.
float Wander(Vec2 point) {
    return 2.4f * (PerlinNoise(point.x * 0.17f + 3.3f, point.y * 0.17f + 7.7f) - 0.5f) +
           1.0f * (PerlinNoise(point.x * 0.53f + 9.1f, point.y * 0.53f + 1.4f) - 0.5f);
}

std::vector<Vec2> CutCorners(const std::vector<Vec2>& points) {
    // Both ends stay and each inner corner becomes two points, so 3 points grow to 4 and then to
    // 6. A single point comes out twice, which gives `Trail` a disc.
    std::vector<Vec2> cut{points.front()};
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        cut.push_back(Lerp(points[i], points[i - 1], 0.25f));
        cut.push_back(Lerp(points[i], points[i + 1], 0.25f));
    }
    cut.push_back(points.back());
    return cut;
}

}  // namespace

Region& Region::Circle(Vec2 center, float radius) {
    shapes_.push_back({center, center, radius});
    return *this;
}

Region& Region::Box(Vec2 center, Vec2 size, float cornerRadius) {
    const Vec2 core = glm::max(size / 2.0f - cornerRadius, 0.0f);
    shapes_.push_back({center - core, center + core, cornerRadius, true});
    return *this;
}

Region& Region::Trail(const std::vector<Vec2>& points, float width) {
    if (points.empty()) return *this;
    const std::vector<Vec2> curve = CutCorners(CutCorners(points));
    for (std::size_t i = 1; i < curve.size(); ++i) shapes_.push_back({curve[i - 1], curve[i], width / 2});
    return *this;
}

Region& Region::Cut(Vec2 from, Vec2 to, float width) {
    cuts_.push_back({from, to, width / 2});
    return *this;
}

float Region::Shape::DistanceTo(Vec2 point) const {
    if (!isBox) return DistanceToSegment(point, from, to) - radius;
    const Vec2 beyond = glm::max(from - point, point - to);
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

float Region::DistanceTo(Vec2 point) const {
    float distance = kFarAway;
    for (const Shape& shape : shapes_) distance = SmoothMin(distance, shape.DistanceTo(point), blend);
    // Negating turns the minimum into a maximum: 3 inside the land but 1 inside a cut, with no
    // blend, gives -min(3, -1) = 1, which is outside.
    for (const Shape& cut : cuts_) distance = -SmoothMin(-distance, cut.DistanceTo(point), blend);
    return roughness > 0 ? distance + roughness * Wander(point) : distance;
}

Vec2 Region::Outward(Vec2 point) const {
    constexpr Vec2 kEast{0.8f, 0}, kNorth{0, 0.8f};
    return Normalized(Vec2(DistanceTo(point + kEast) - DistanceTo(point - kEast),
                           DistanceTo(point + kNorth) - DistanceTo(point - kNorth)));
}

Rect Region::Extent() const {
    if (shapes_.empty()) return {};
    Rect extent{Vec2(kFarAway), Vec2(-kFarAway)};
    for (const Shape& shape : shapes_) {
        // Leaves room for the wandering edge and the fillets. Cuts need no part in this, since
        // they only take away.
        const float reach = shape.radius + 2 * roughness + blend;
        extent.min = glm::min(extent.min, glm::min(shape.from, shape.to) - reach);
        extent.max = glm::max(extent.max, glm::max(shape.from, shape.to) + reach);
    }
    return extent;
}

}  // namespace tide
