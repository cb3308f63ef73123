#pragma once

#include "engine/scene/component.h"

namespace tide {

class Button;
class Image;
class Text;

/// One day's cell of the daily-reward calendar.
class RewardContainer : public Component {
public:
    Ref<Text> dayText;
    Ref<Text> countText;
    Ref<Image> rewardIcon;
    Ref<Button> rewardButton;
    Ref<Object> shine;  ///< Shown while the day can be claimed.
    Ref<Object> claimedMark;
};

}  // namespace tide
