#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "game/sea/data/fleet.h"

namespace tide {

class Button;
class Image;
class ShipManagerUI;
class Text;

/// The popup that sells a full repair of one ship, for the resource "Money".
class RepairUI : public Component {
public:
    Ref<GamePlayController> gamePlayController;
    Ref<ShipManagerUI> shipManager;
    Ref<Text> costText;
    Ref<Button> repairButton;
    Ref<Button> closeButton;
    Ref<Object> repairingPanel;
    Ref<Object> repairedPanel;
    Ref<Image> fadedShipIcon;
    Ref<Image> fillingShipIcon;
    Color normalColor = kWhite;
    Color insufficientColor{1, 0, 0, 1};

    void Open(ShipPtr ship);

private:
    void OnCreate() override;

    int RepairCost() const;
    bool CanPay() const;
    void Repair();

    ShipPtr currentShip_;
};

}  // namespace tide
