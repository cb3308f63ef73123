#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/render/drawable.h"
#include "engine/render/texture.h"

namespace tide {

/// An endless sea at its object's height, which pales toward each shore and breaks there in foam.
class Water : public Drawable {
public:
    Color deepColor = Color::Hex(0x2477B3);
    Color shallowColor = Color::Hex(0x5FD0D0);
    Color foamColor = kWhite;
    float glow = 0;  ///< 1 shows the colours whatever the light, as for lava.

    // Shores are given in world x and z.
    void AddShore(Vec2 from, Vec2 to);
    /// Around a rock, a post or a hull.
    void AddRoundShore(Vec2 center, float radius);

    void Submit(DrawList& list) override;

private:
    struct Shore {
        Vec2 from, to;
        float radius;
    };

    void ChartShores();

    std::vector<Shore> shores_;
    TexturePtr chart_;  ///< The distance to the nearest shore, over `chartArea_`.
    Vec4 chartArea_;    ///< Its least x and z, then its size.
};

}  // namespace tide
