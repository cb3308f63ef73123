#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "game/core/data/enums.h"

namespace tide {

class Button;
class ResourceContainer;
class Text;

/// The warehouse's panel, in which the player takes what the lumberjack has brought in.
class WareHouseUpgrade : public Component {
public:
    Ref<ResourceContainer> currentResourceContainer;
    ResourceType warehouseType = ResourceType::Wood;
    Ref<Text> collectedResource;
    Ref<Button> collectResourceButton;
    Ref<Button> collectPanelButton, upgradePanelButton;
    Ref<Object> collectPanel, upgradePanel;

    /// To "Collect" or "Upgrade".
    void ChangePanel(std::string_view type);
    void CollectResource();

private:
    void OnEnable() override { ShowAmount(); }
    void OnFrame() override { ShowAmount(); }
    void ShowAmount();
};

}  // namespace tide
