#pragma once

#include "engine/render/drawable.h"

namespace tide {

class Renderer;

/// Draws a figure once more, over the fighters who stand between it and the camera.
class BeforeTheCrowd : public Drawable {
public:
    explicit BeforeTheCrowd(Renderer& body);

    void Submit(DrawList& list) override;

private:
    /// From 0 in the open to 1 right behind someone.
    float Cover() const;

    Ref<Renderer> body_;
};

}  // namespace tide
