#pragma once

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace tide {

class Image;
class Text;

/// The button of one perk, or of one branch, in the perk panel.
class PerksSlot : public Component {
public:
    int perkId = 0;
    Ref<Image> icon;
    Ref<Image> slotImage;
    Ref<Text> perkLevel;  ///< Only on a branch.
    Sprite perkSprite;    ///< The icon until the perk is unlocked.
    Sprite activatedSprite;
    Sprite activatedIcon;
    Ref<Object> lockedMark;  ///< Shown while the branch is too low for the perk.
};

}  // namespace tide
