#pragma once

#include "engine/scene/component.h"

namespace tide {

class Button;
class CollectedAtScene;
class GamePlayController;
class Text;

/// The island-cleared panel. It grants its experience when it is first shown, so each island brings its own.
class IslandScript : public Component {
public:
    Ref<GamePlayController> gamePlayController;
    Ref<Text> experienceCount;
    Ref<Text> scrollsCount;

    // For its animation's events.
    void PopUpSound();
    void EnemyIslandComplete();

private:
    void OnCreate() override;
};

/// The summary of a raid, won or lost.
class WorldPassedScript : public Component {
public:
    Ref<CollectedAtScene> collectedAtScene;
    Ref<Object> claimButton;
    bool passed = false;
    Ref<Text> passedText;

    void ShowCollected();
};

/// Offers an attack on the current island for a price in materials, which rises with the world level.
class AttackPanel : public Component {
public:
    Ref<GamePlayController> gamePlayController;
    Ref<Text> allIron;
    Ref<Text> allWood;
    Ref<Text> currentWorldLevel;
    Ref<Text> requieredWood;
    Ref<Text> requieredIron;
    Ref<Button> attackButton;
    int defaultwood = 0;
    int defaultiron = 0;
    int reqIron = 0;
    int reqWood = 0;

    void MaterialsSpend();

private:
    void OnEnable() override;
};

}  // namespace tide
