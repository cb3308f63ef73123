#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tide {

class BatteryCharger;

/// The counter at which clients hand in empty batteries, take charged ones and leave their money.
class BatteryShop : public Component {
public:
    std::vector<Ref<Object>> batteryHolders, chargedBatteryHolders, moneyGoTransforms;
    /// What lies on those three kinds of place.
    std::vector<Ref<Object>> batteries, chargedBatteries, moneyGo;
    Ref<BatteryCharger> charger;  ///< Takes the empty batteries, and gives the charged ones back.
    int collectedMoney = 0;       ///< Waits for the player.
    bool paying = false;          ///< Money is changing hands.

    /// The first of the places that neither holds a battery nor has one on its way to it; null when there is none.
    static Object* FreeHolder(const std::vector<Ref<Object>>& holders);

private:
    void OnStart() override;
    Routine Serve();
};

}  // namespace tide
