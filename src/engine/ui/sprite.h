#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace tide {

class Texture;

/// How to paint a generated sprite. Sizes are canvas units, so it comes out sharp on any screen.
struct SpritePainting {
    Vec2 size;
    /// Of the left and right edges, and of the bottom and top ones, which keep their size when the sprite stretches.
    /// What lies between them should be of one colour.
    Vec2 border;
    /// The colour at a point, from the bottom-left corner with y up; `pixel` is the width of a soft edge.
    std::function<Color(Vec2 point, float pixel)> paint;
};

/// A picture for the interface. It is a cheap value that only names the picture: nothing is loaded until it is drawn.
class Sprite {
public:
    Sprite() = default;
    /// The square icon "icons/<name>.svg"; an empty name gives no sprite. A missing file draws as a stand-in.
    explicit Sprite(std::string name) : name_(std::move(name)) {}
    /// A generated picture. Sprites of one name must look alike.
    Sprite(std::string name, SpritePainting painting);
    /// A square picture that exists already, such as one taken of a model.
    Sprite(std::string name, std::shared_ptr<Texture> texture) : name_(std::move(name)), texture_(std::move(texture)) {}

    const std::string& Name() const { return name_; }
    /// Null for an icon.
    const SpritePainting* Painting() const { return painting_.get(); }
    const std::shared_ptr<Texture>& OwnTexture() const { return texture_; }
    /// False for an icon without a file, and for no sprite.
    bool Exists() const;

    explicit operator bool() const { return !name_.empty(); }
    bool operator==(const Sprite& other) const { return name_ == other.name_; }

private:
    std::string name_;
    std::shared_ptr<const SpritePainting> painting_;
    std::shared_ptr<Texture> texture_;
};

}  // namespace tide
