#include "engine/render/triangle_sieve.h"

#include <algorithm>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

namespace tide {

void TriangleSieve::Aim(const Mat4& viewProjection, glm::ivec2 screen, bool multisampled) {
    constexpr float kRoundingOfDevice = 0.02f;
    screen_ = screen;
    slack_ = kRoundingOfDevice + (multisampled ? 0.5f : 0);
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

TriangleSieve::Corners TriangleSieve::Visible(Corners corners, std::span<const Vec3> points, bool mirrored) {
    if (spots_.size() < points.size()) spots_.resize(points.size());
    if (kept_.size() < corners.size()) kept_.resize(corners.size());
    std::ranges::transform(points, spots_.begin(), [this](Vec3 point) { return Project(point); });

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
        end += 3 * (1 - (facesAway | missesPixels));
    }
    return {kept_.data(), end};
}

TriangleSieve::Corners TriangleSieve::All(Corners corners, bool mirrored) {
    if (!mirrored) return corners;
    kept_.assign(corners.rbegin(), corners.rend());
    return kept_;
}

}  // namespace tide
