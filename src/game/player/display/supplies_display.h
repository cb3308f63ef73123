#pragma once

#include "engine/scene/component.h"

namespace tide {

class Button;
class GamePlayController;
class Image;
class Slider;
class Text;
struct ItemData_Scriptable;

/// Keeps the food button, the bomb button and the health bar of the heads-up display in step with the hero.
class SuppliesDisplay : public Component {
public:
    Ref<GamePlayController> gamePlayController;
    Ref<Button> foodButton;
    Ref<Image> foodIcon;
    Ref<Text> foodCount;
    Ref<Button> bombButton;
    Ref<Text> bombCount;
    Ref<Slider> healthBar;
    Ref<Text> healthText;

    /// Whether he is up and about, and short of health.
    bool IsHurt() const;
    bool HasBombs() const;
    bool HasFood() const { return IsAfoot() && ChooseFood(); }
    /// Of the food that he owns, the most filling that would not be wasted, or else the lightest. Null without any.
    const ItemData_Scriptable* ChooseFood() const;
    void Eat();

private:
    void OnStart() override { Start(Follow()); }

    bool IsAfoot() const;
    Routine Follow();
    void Refresh();
};

}  // namespace tide
