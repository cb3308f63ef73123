/*
 * Collects what one view will draw, and tests boxes against that view. The constructor takes the
 * frustum planes from the view-projection matrix and fits the fog to the far clip. OfScene adds
 * planes for the hidden rectangle before any drawable submits itself, so that Sees, SeesShadowOf
 * and Hides can answer during submission. Add and AddRibbon then sort items by transparency.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <utility>

#include <glm/gtc/matrix_access.hpp>

#include "engine/render/drawable.h"
#include "engine/render/stock_meshes.h"

namespace tide {

Color Lighting::OnOpenGround() const {
    return (ambientColor + sunColor * std::max(0.0f, -sunDirection.y)).WithAlpha(1);
}

Vec3 Lighting::ShadowSlant() const {
    constexpr float kLowestSun = 0.45f;
    // Holding the divisor to 0.45 keeps shadows from stretching without end under a low sun. A
    // direction of (0.5, -0.8) in x and y gives 0.625 along x per unit of height.
    return Flat(sunDirection) / std::max(-sunDirection.y, kLowestSun);
}

DrawList::DrawList(const Camera& camera, float aspect, Lighting lighting)
    : lighting(std::move(lighting)), camera_(camera), viewProjection_(camera.ViewProjection(aspect)) {
    for (int axis = 0; axis < 3; ++axis) {
        // A point is in view when -w <= x <= w, and likewise for y and z. Written as w + x >= 0
        // and w - x >= 0, each half is a plane made of matrix rows.
        planes_[2 * axis] = glm::row(viewProjection_, 3) + glm::row(viewProjection_, axis);
        planes_[2 * axis + 1] = glm::row(viewProjection_, 3) - glm::row(viewProjection_, axis);
    }
    // The far edge of the world must be lost in fog before it is clipped.
    this->lighting.fogEnd = std::min(this->lighting.fogEnd, 0.95f * camera.farClip);
    // Works on the member, as the parameter of the same name has been moved from. The start stays
    // below a positive end, which leaves the fog some depth to thicken over.
    this->lighting.fogStart = std::min(this->lighting.fogStart, 0.9f * this->lighting.fogEnd);
}

DrawList DrawList::OfScene(float aspect, const Rect& hidden) {
    DrawList list(Camera::Main(), aspect, Lighting::OfScene());
    if (!hidden.IsEmpty()) {
        // From pixels to -1..1: on a screen 800 wide, 200 becomes -0.5.
        const Rect clip{hidden.min / Vec2(Camera::ScreenSize()) * 2.0f - 1.0f,
                        hidden.max / Vec2(Camera::ScreenSize()) * 2.0f - 1.0f};
        const Mat4& toClip = list.viewProjection_;
        for (int axis = 0; axis < 2; ++axis) {
            list.hiddenPlanes_.push_back(glm::row(toClip, axis) - glm::row(toClip, 3) * clip.min[axis]);
            list.hiddenPlanes_.push_back(glm::row(toClip, 3) * clip.max[axis] - glm::row(toClip, axis));
        }
    }
    for (Drawable* drawable : Drawable::All()) drawable->Submit(list);
    return list;
}

bool DrawList::Sees(const Bounds& bounds) const {
    const Vec3 center = bounds.Center(), half = bounds.Size() / 2.0f;
    return std::ranges::all_of(planes_, [&](Vec4 plane) {
        // Tests the corner farthest along the plane's normal, so a box fails only when wholly
        // outside one plane. One near a corner of the frustum may pass unseen.
        return glm::dot(Vec3(plane), center) + glm::dot(glm::abs(Vec3(plane)), half) + plane.w >= 0;
    });
}

bool DrawList::Hides(const Bounds& bounds) const {
    constexpr float kSway = 0.3f;
    const Vec3 center = bounds.Center(), half = bounds.Size() / 2.0f + kSway;
    return !hiddenPlanes_.empty() && std::ranges::all_of(hiddenPlanes_, [&](Vec4 plane) {
        // The minus sign picks the corner least inside, so the whole box, widened for sway, must
        // be within. Points behind the camera fail, since the two planes of an axis add up to a
        // positive multiple of w.
        return glm::dot(Vec3(plane), center) - glm::dot(glm::abs(Vec3(plane)), half) + plane.w >= 0;
    });
}

bool DrawList::SeesShadowOf(const Bounds& bounds) const {
    const float ground = lighting.groundHeight;
    if (bounds.max.y <= ground) return false;
    const float depth = Dot(bounds.Center() - camera_.position, camera_.Forward());
    // Shadows beyond the middle of the fog are dropped: 125 units with the default 60 and 190.
    if (depth > (lighting.fogStart + lighting.fogEnd) / 2) return false;

    const Vec3 slant = lighting.ShadowSlant();
    // The shadow runs from where the box's bottom falls to where its top does. The flat box around
    // both is tested, since a shadow can be in view when its caster is not.
    const Vec3 foot = slant * std::max(0.0f, bounds.min.y - ground), tip = slant * (bounds.max.y - ground);
    return Sees(
        {Flat(bounds.min) + glm::min(foot, tip) + kUp * ground, Flat(bounds.max) + glm::max(foot, tip) + kUp * ground});
}

void DrawList::Add(DrawItem item) {
    (item.material.IsTransparent() ? transparent : opaque).push_back(std::move(item));
}

// Needs a width and a colour for each point; fewer than two points add nothing.
void DrawList::AddRibbon(const std::vector<Vec3>& points, const std::vector<float>& widths,
                         const std::vector<Color>& colors) {
    const auto halfWidth = [&](std::size_t i) {
        // Uses the neighbours on both sides, clamped at the ends, so adjoining segments share the
        // same edge and leave no gap.
        const Vec3 along = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
        return Normalized(Cross(along, camera_.position - points[i])) * (widths[i] / 2);
    };
    // Every triangle is the stock one under some matrix, so ribbons need no buffers of their own.
    const auto addTriangle = [&](Vec3 a, Vec3 b, Vec3 c, Color color) {
        // Takes (0,0), (1,0) and (0,1) to a, b and c.
        const Mat4 matrix(Vec4(b - a, 0), Vec4(c - a, 0), Vec4(camera_.Forward(), 0), Vec4(a, 1));
        Add({StockMeshes::Get().triangle, matrix, {.tint = color, .unlit = true, .blended = true}});
    };
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec3 from = points[i - 1], to = points[i], fromSide = halfWidth(i - 1), toSide = halfWidth(i);
        const Color color = Lerp(colors[i - 1], colors[i], 0.5f);
        addTriangle(from - fromSide, from + fromSide, to + toSide, color);
        addTriangle(from - fromSide, to + toSide, to - toSide, color);
    }
}

Bounds Transformed(const Bounds& bounds, const Mat4& matrix) {
    const Vec3 center = matrix * Vec4(bounds.Center(), 1), half = bounds.Size() / 2.0f;
    // Absolute values add up each axis's greatest reach, so turns and negative scales still give
    // an ordered box. A square of half size 1 turned by 45 degrees reaches about 1.41.
    const Vec3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return {center - reach, center + reach};
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the rotated axes applies scale first, then rotation, then position.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace tide
