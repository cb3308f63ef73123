#pragma once

#include <cstddef>
#include <span>

#include "engine/scene/component.h"

namespace tide {

class DrawList;

/// A component that shows in the scene while it is enabled. It does its work only when a frame is drawn, so it
/// costs nothing in a run without a screen.
class Drawable : public Component {
public:
    /// The live ones, in no particular order.
    static std::span<Drawable* const> All();

    virtual void Submit(DrawList& list) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::size_t slot_ = 0;
};

}  // namespace tide
