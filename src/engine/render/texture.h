#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/render/bitmap.h"

namespace tide {

/// An image for the canvas to draw, filtered smoothly. It reaches the graphics device when it is first drawn, so
/// textures can be made without a screen. Texture coordinate (0, 0) is the top-left corner.
class Texture {
public:
    explicit Texture(Bitmap image);
    /// Calls `paint` only when the pixels are first needed, which in a run without a screen is never.
    explicit Texture(std::function<Bitmap()> paint);

    const Bitmap& Pixels() const;
    /// Copies `patch` in with its top-left corner at (x, y); what does not fit is cut off.
    void Write(int x, int y, const Bitmap& patch);

private:
    friend class DeviceCache;

    mutable std::function<Bitmap()> paint_;
    mutable Bitmap image_;
    /// The rows that the device has not seen yet.
    mutable int staleFrom_ = 0, staleTo_ = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace tide
