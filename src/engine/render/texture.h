#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/math/math.h"
#include "engine/render/bitmap.h"

namespace tide {

/// An image for the canvas to draw, filtered smoothly. It reaches the graphics device when it is first drawn, so
/// textures can be made without a screen. Texture coordinate (0, 0) is the top-left corner.
class Texture {
public:
    explicit Texture(Bitmap image);
    /// Calls `paint` only when the pixels are first needed, which in a run without a screen is never.
    explicit Texture(std::function<Bitmap()> paint);
    /// Transparent, and only ever drawn from where something has been written, so only that reaches the device.
    Texture(int width, int height);

    const Bitmap& Pixels() const;
    /// Copies `patch` in with its top-left corner at (x, y); what does not fit is cut off.
    void Write(int x, int y, const Bitmap& patch);

private:
    friend class DeviceCache;

    /// Columns and rows from `min` up to but not including `max`.
    struct Area {
        glm::ivec2 min{0}, max{0};

        bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
        /// Grows to take in `other`, which is not empty, as well.
        void Take(const Area& other);
    };

    mutable std::function<Bitmap()> paint_;
    mutable Bitmap image_;
    mutable Area written_;  ///< What a device needs of the image.
    mutable Area stale_;    ///< What the device has not seen yet.
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace tide
