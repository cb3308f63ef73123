#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "game/core/data/enums.h"

namespace tide {

class Image;
class Text;

/// One line of a price: the resource's icon and how much of it is asked.
class UIResourceDisplay : public Component {
public:
    Ref<Image> resourceImage;
    Ref<Text> resourceText;

    void UpdateResource(ResourceType type, int requiredCount);
    void SetSpriteColor(Color color);
};

}  // namespace tide
