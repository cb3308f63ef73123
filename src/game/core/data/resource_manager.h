#pragma once

#include "engine/ui/sprite.h"
#include "game/core/data/enums.h"

namespace tide {

/// The icon of each `ResourceType`: that of the item with the same name.
class ResourceManager {
public:
    /// Warns and answers no sprite for a type that has none.
    static Sprite GetResourceSprite(ResourceType type);
    static void InitializeSprites();
};

}  // namespace tide
