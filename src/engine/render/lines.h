#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/render/drawable.h"

namespace tide {

/// An unlit ribbon through points in the world, turned to face the camera: an aiming beam, a rope.
class LineRenderer : public Drawable {
public:
    std::vector<Vec3> points;
    Color color = kWhite;
    float width = 0.05f;

    void Submit(DrawList& list) override;
};

/// A ribbon that its object leaves behind, narrowing and fading with age.
class TrailRenderer : public Drawable {
public:
    Color color = kWhite;
    float width = 0.2f;
    float seconds = 0.2f;  ///< How long a point of it lasts.
    bool emitting = true;

    void Clear() { marks_.clear(); }
    void Submit(DrawList& list) override;

private:
    struct Mark {
        Vec3 position;
        float time;
    };

    std::vector<Mark> marks_;
};

}  // namespace tide
