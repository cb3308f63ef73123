#pragma once

#include "engine/ui/button.h"

namespace tide {

/// A wait for one click, which stops listening when the routine that holds it ends.
struct AwaitedClick : Tracked {
    explicit AwaitedClick(Button& button) {
        button.onClick.Subscribe(this, [this] { happened = true; });
    }

    bool happened = false;
};

}  // namespace tide
