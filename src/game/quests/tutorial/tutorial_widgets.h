#pragma once

#include <vector>

#include "engine/scene/prefab.h"
#include "engine/ui/sprite.h"

namespace tide {

class Animator;
class Image;
class Slider;
class Text;

/// The parts of the task panel.
class TutorialUiObjects : public Component {
public:
    Ref<Animator> animator;  ///< Has the trigger "ScaleUp".
    Ref<Image> taskIcon;
    Ref<Text> taskText;
    Ref<Text> taskNeedToCollect;
    Ref<Slider> taskCollectedSlider;
};

/// Where the lines of a conversation stack up, with a line template for each speaker.
class DialogPanelScript : public Component {
public:
    Prefab mainCharacterText, evilCharacterText, evilSoldierCharacterText;
    Ref<Object> lines;
};

/// One line of a conversation.
class DialogScript : public Component {
public:
    Ref<Text> dialogText;
    Ref<Image> characterSprite;
};

struct UIObject {
    Ref<Object> uiObject;
};

/// The parts of the interface that the tutorial asks for by name.
class UIObjects : public Component {
public:
    std::vector<UIObject> uiObjects;
};

}  // namespace tide
