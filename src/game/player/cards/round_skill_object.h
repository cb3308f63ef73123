#pragma once

#include "engine/scene/component.h"

namespace tide {

class Button;
class FeedbackPlayer;
class Image;
class Text;

/// One slot of the card window. An animator on its object plays the deal, and the pick on the trigger "Pick".
class RoundSkillObject : public Component {
public:
    Ref<Image> roundSkillIcon;
    Ref<Text> skillName;
    Ref<Text> description;
    Ref<Button> button;
    Ref<FeedbackPlayer> feedbackPlayer;
    Ref<Object> stars;
    Ref<Object> back;  ///< Covers the card while it is being dealt.
};

}  // namespace tide
