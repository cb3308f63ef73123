#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace tide {

class Button;
class GamePlayController;
class Image;
class Text;

/// The army post's window, which sells upgrades for the squad.
class BotsUpgrader : public Component {
public:
    Ref<GamePlayController> gamePlayController;
    Ref<Text> maxHealth, damage, armor, armyCount;

    Ref<Button> healthUpgrade, damageUpgrade, armorUpgrade, armyCountUpgrade;
    Ref<Text> healthLevel, damageLevelText, armorLevelText, armyCountLevelText;
    Ref<Text> healthUpgradeCost, damageUpgradeCost, armorUpgradeCost, armyCountUpgradeCost;

    // The preview. Its lists go by tier, from the first real one.
    Ref<Image> weaponIcon, armorIcon;
    std::vector<Sprite> weaponsIcon, armorsIcon;
    std::vector<Ref<Object>> weapons;
    Ref<Object> armyMan;

    /// Buys one level of "Health", "Damage", "Armor" or "ArmyCount".
    void UpgradeButton(std::string_view upgradeButton);

private:
    void OnEnable() override { SetData(); }
    void SetData();
    void ShowOffers();
    void ShowPreview();
};

}  // namespace tide
