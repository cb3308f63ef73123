#pragma once

#include "engine/scene/prefab.h"

namespace tide {

class Button;

/// Stars that fly `reach` canvas units out from the middle of the parent element, each time that it is shown.
Prefab StarBurstPrefab(float reach);

/// Stars fly from under the finger at each tap on `button`, over all windows: for one that buys or claims something.
Button& CelebrateTaps(Button& button);

}  // namespace tide
