#pragma once

#include <span>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/render/jointed_mesh.h"

namespace tide {

/// Picks out the triangles that can colour a pixel. Two in three cannot: they face away, lie off the screen or fall
/// between the pixels, and finding that out here costs a tenth of what it costs a software rasteriser.
class TriangleSieve {
public:
    using Corners = std::span<const MeshPiece::Corner>;

    /// With several samples to a pixel, no triangle is too small to show. What lies wholly within `hidden`, in pixels
    /// from the bottom-left corner of the screen, is not kept: something will be painted over it.
    void Aim(const Mat4& viewProjection, glm::ivec2 screen, bool multisampled, const Rect& hidden = {});

    // These turn mirrored triangles right side out. What they return lasts until the next call.
    Corners Visible(Corners corners, std::span<const Vec3> points, bool mirrored);
    Corners All(Corners corners, bool mirrored);
    /// A fan across the outline that the points make on the screen, whose corners take their vertices from
    /// `corners`. Laid flat, a convex solid covers just what its outline does, with a fraction of the triangles.
    Corners Outline(Corners corners, std::span<const Vec3> points, bool mirrored);

private:
    /// A point on the screen, where the centres of pixels are at whole numbers.
    struct Spot {
        Vec2 pixel;
        glm::ivec2 next, previous;  ///< The nearest column and row of the screen on each side of it.
    };

    Spot Project(Vec3 point) const;
    int IsHidden(Vec2 pixel) const;
    void ProjectAll(std::span<const Vec3> points);
    /// Of triangles whose points are in `spots_`.
    Corners Keep(Corners corners, bool mirrored);

    Mat4 toPixels_{1};
    Vec2 screen_;
    float slack_ = 0;  ///< Pixels by which a triangle may miss a centre and still be kept.
    Vec2 hiddenMin_, hiddenMax_;
    std::vector<Spot> spots_;
    std::vector<MeshPiece::Corner> kept_, fan_;
    std::vector<std::uint32_t> vertexOf_, order_, outline_;
};

}  // namespace tide
