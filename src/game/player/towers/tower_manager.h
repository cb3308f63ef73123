#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace tide {

class Button;
class GamePlayController;
class Image;
class ParticleEffect;
class Text;
class UIResourceDisplay;
struct TowerData;

/// The panel that shows the tower beside the player and sells its next level.
class TowerManager : public Component {
public:
    Ref<GamePlayController> gamePlayController;
    Ref<Object> towerUIPanel;
    Ref<Image> towerImage;
    Ref<Text> towerNameText, damageText, attackRateText, rangeText, levelText;
    Ref<Object> resourcesParent;
    Ref<Button> upgradeButton;
    Ref<ParticleEffect> upgradeShine;  ///< Played on the tower itself.
    std::vector<Sprite> towerSprites;  ///< By level band.

    TowerData* currentTower = nullptr;
    Ref<Object> currentTowerObject;
    std::vector<Ref<UIResourceDisplay>> resourceDisplays;

    void OnPlayerApproachTower(TowerData* tower, Object& towerObject);
    void OnPlayerLeaveTower();
    void OnUpgradeButtonClicked();

private:
    void OnStart() override;
    void ShowTowerUI();
    bool ShowPrice();
};

}  // namespace tide
