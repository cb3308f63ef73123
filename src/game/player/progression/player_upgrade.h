#pragma once

#include "engine/scene/component.h"

namespace tide {

class GamePlayController;
class Text;

/// A panel that shows the hero's base health and speed.
class PlayerUpgrade : public Component {
public:
    Ref<GamePlayController> gamePlayController;
    Ref<Text> maxHealth;
    Ref<Text> speed;

private:
    void OnEnable() override;
};

}  // namespace tide
