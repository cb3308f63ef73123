#pragma once

#include "engine/scene/prefab.h"

namespace tide {

/// Stars that fly `reach` canvas units out from the middle of the parent element, each time that it is shown.
Prefab StarBurstPrefab(float reach);

}  // namespace tide
