#include "engine/render/triangle_sieve.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

namespace tide {

void TriangleSieve::Aim(const Mat4& viewProjection, glm::ivec2 screen, bool multisampled, const Rect& hidden) {
    constexpr float kRoundingOfDevice = 0.02f;
    screen_ = screen;
    slack_ = kRoundingOfDevice + (multisampled ? 0.5f : 0);
    // Nothing is inside an empty rectangle.
    const float inset = hidden.IsEmpty() ? std::numeric_limits<float>::infinity() : 0;
    hiddenMin_ = hidden.min + (inset - 0.5f);
    hiddenMax_ = hidden.max - (inset + 0.5f);
    toPixels_ =
        glm::scale(glm::translate(Mat4(1), Vec3(screen_ / 2.0f - 0.5f, 0)), Vec3(screen_ / 2.0f, 1)) * viewProjection;
}

inline TriangleSieve::Spot TriangleSieve::Project(Vec3 point) const {
    const Vec4 clip = toPixels_ * Vec4(point, 1);
    // Nothing can be told about a triangle that reaches behind the eye.
    if (!(clip.w > 0.01f)) return {Vec2(std::numeric_limits<float>::quiet_NaN()), {0, 0}, screen_};

    const Vec2 pixel = Vec2(clip) / clip.w;
    // Truncating rounds down only above zero, hence the detours by one.
    return {pixel, glm::clamp(pixel + (1 - slack_), Vec2(0), screen_),
            glm::ivec2(glm::clamp(pixel + (1 + slack_), Vec2(0), screen_)) - 1};
}

inline int TriangleSieve::IsHidden(Vec2 pixel) const {
    return (pixel.x >= hiddenMin_.x) & (pixel.x <= hiddenMax_.x) & (pixel.y >= hiddenMin_.y) &
           (pixel.y <= hiddenMax_.y);
}

void TriangleSieve::ProjectAll(std::span<const Vec3> points) {
    if (spots_.size() < points.size()) spots_.resize(points.size());
    std::ranges::transform(points, spots_.begin(), [this](Vec3 point) { return Project(point); });
}

TriangleSieve::Corners TriangleSieve::Visible(Corners corners, std::span<const Vec3> points, bool mirrored) {
    ProjectAll(points);
    return Keep(corners, mirrored);
}

TriangleSieve::Corners TriangleSieve::Outline(Corners corners, std::span<const Vec3> points, bool mirrored) {
    constexpr std::uint32_t kUnused = std::numeric_limits<std::uint32_t>::max();
    ProjectAll(points);
    vertexOf_.assign(points.size(), kUnused);
    for (const MeshPiece::Corner corner : corners) vertexOf_[corner.point] = corner.vertex;
    order_.clear();
    for (std::uint32_t point = 0; point < points.size(); ++point) {
        const Vec2 pixel = spots_[point].pixel;
        // Nothing can be told of the outline of what reaches behind the eye.
        if (std::isnan(pixel.x)) return Keep(corners, mirrored);
        if (vertexOf_[point] != kUnused) order_.push_back(point);
    }
    const auto pixelOf = [this](std::uint32_t point) {
        const Vec2 pixel = spots_[point].pixel;
        return std::pair(pixel.x, pixel.y);
    };
    if (order_.size() < 3) return {};
    std::ranges::sort(order_, {}, pixelOf);

    // Along the bottom from left to right, then back along the top, each turn to the left.
    const auto turnsLeft = [this](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vec2 toB = spots_[b].pixel - spots_[a].pixel, toC = spots_[c].pixel - spots_[a].pixel;
        return toB.x * toC.y > toB.y * toC.x;
    };
    outline_.clear();
    for (int pass = 0; pass < 2; ++pass) {
        const std::size_t floor = outline_.size() + 1;
        for (const std::uint32_t point : order_) {
            while (outline_.size() > floor && !turnsLeft(outline_.end()[-2], outline_.back(), point)) {
                outline_.pop_back();
            }
            outline_.push_back(point);
        }
        outline_.pop_back();
        std::ranges::reverse(order_);
    }

    // The outline runs anticlockwise, and the front of a triangle is where its corners run clockwise.
    fan_.clear();
    for (std::size_t next = 2; next < outline_.size(); ++next) {
        for (const std::uint32_t point : {outline_[0], outline_[next], outline_[next - 1]}) {
            fan_.push_back({point, vertexOf_[point]});
        }
    }
    return Keep(fan_, false);
}

TriangleSieve::Corners TriangleSieve::Keep(Corners corners, bool mirrored) {
    if (kept_.size() < corners.size()) kept_.resize(corners.size());
    const std::size_t second = mirrored ? 2 : 1, third = 3 - second;
    MeshPiece::Corner* end = kept_.data();
    // Which way a triangle goes cannot be predicted, so each is written down, and then kept or not without a branch.
    for (std::size_t first = 0; first < corners.size(); first += 3) {
        const Spot& a = spots_[(end[0] = corners[first]).point];
        const Spot& b = spots_[(end[1] = corners[first + second]).point];
        const Spot& c = spots_[(end[2] = corners[first + third]).point];
        const glm::ivec2 span =
            glm::max(a.previous, glm::max(b.previous, c.previous)) - glm::min(a.next, glm::min(b.next, c.next));
        const Vec2 toB = b.pixel - a.pixel, toC = c.pixel - a.pixel;
        const int facesAway = toB.x * toC.y > toB.y * toC.x, missesPixels = std::min(span.x, span.y) < 0;
        const int isHidden = IsHidden(a.pixel) & IsHidden(b.pixel) & IsHidden(c.pixel);
        end += 3 * (1 - (facesAway | missesPixels | isHidden));
    }
    return {kept_.data(), end};
}

TriangleSieve::Corners TriangleSieve::All(Corners corners, bool mirrored) {
    if (!mirrored) return corners;
    kept_.assign(corners.rbegin(), corners.rend());
    return kept_;
}

}  // namespace tide
