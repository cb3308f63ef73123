#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/prefab.h"
#include "game/core/data/item_instance.h"

namespace tide {

class EnemyShipController;
class Image;
class ShipController;
class Slider;
class Text;

/// A cannon's icon under a shade that lifts as it reloads.
class UIContainerWithReload : public Component {
public:
    Ref<Image> itemIcon;
    Ref<Image> reloadLayer;
};

/// The display of a sea battle: the name, picture and health of a ship of each side, and the player's cannons.
class ShipBattleUIController : public Component {
public:
    Ref<Object> root;
    Ref<Slider> playerHealthSlider;
    Ref<Text> playerHealthText;
    Ref<Image> playerShipIcon;
    Ref<Text> playerShipName;
    Ref<Slider> enemyHealthSlider;
    Ref<Text> enemyHealthText;
    Ref<Image> enemyShipIcon;
    Ref<Text> enemyShipName;
    Ref<Object> cannonIconsContainer;
    Prefab cannonIconPrefab;

    void StartBattleUI(ShipController& player, EnemyShipController& enemy);
    void StopBattleUI();
    /// Does nothing for a cannon that has no icon, such as an enemy's.
    void StartCannonReload(const ItemPtr& cannon, float duration);

private:
    struct CannonUI {
        ItemPtr cannonInstance;
        Ref<UIContainerWithReload> uiContainer;
        RoutineHandle reloadRoutine;
    };

    void OnDisable() override;

    void AddCannonIcon(const ItemPtr& cannon);
    Routine FollowHealth();

    std::vector<CannonUI> cannonUIs_;
    Ref<ShipController> playerShip_;
    Ref<EnemyShipController> enemyShip_;
    RoutineHandle healthUICoroutine_;
};

}  // namespace tide
