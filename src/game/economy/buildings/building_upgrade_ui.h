#pragma once

#include <string_view>

#include "engine/scene/prefab.h"
#include "engine/ui/sprite.h"

namespace tide {

class Button;
class GamePlayController;
class Image;
class Text;
struct BuildingUpgradeLevel;
struct Building_Scriptable;
struct ItemData_Scriptable;

/// The window in which a building is raised a level. A scene has one; a second destroys itself.
class BuildingUpgradeUI : public Component {
public:
    Ref<Object> rootPanel;
    Ref<Text> buildingNameText;
    Ref<Image> buildingIconImage;
    Ref<Text> levelText;
    Ref<Object> resourcesContainer;
    Prefab resourceUIPrefab;  ///< Carries a `ResourceUIItem`.
    Ref<Button> upgradeButton;
    Ref<Text> upgradeButtonText;
    Ref<Button> closeButton;

    static BuildingUpgradeUI* Instance();
    /// As `Instance`, but also finds a window that has never been active.
    static BuildingUpgradeUI* _Instance();

    void Show(Building_Scriptable& building, const Sprite& icon);
    void Hide();

private:
    void OnCreate() override;
    void ListCosts(const BuildingUpgradeLevel& step);
    bool CanAfford(const BuildingUpgradeLevel& step) const;
    const ItemData_Scriptable* GetItemData(std::string_view name) const;
    void Upgrade();

    Ref<GamePlayController> gamePlayController_;
    Building_Scriptable* currentBuilding_ = nullptr;
    Sprite currentIcon_;
};

}  // namespace tide
