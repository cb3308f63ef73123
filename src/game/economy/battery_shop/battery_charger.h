#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace tide {

class Image;
class Renderer;

class BatteryScript : public Component {
public:
    float chargedValue = 0;  ///< 0..1.
    bool charged = false;
    bool charging = false;
    Ref<Renderer> cell;  ///< The part that lights up.
};

/// Charges batteries one at a time, a second each.
class BatteryCharger : public Component {
public:
    static constexpr std::size_t kFullCount = 5;

    std::vector<Ref<Object>> toCharge, fromCharge;
    std::vector<Ref<Object>> batteriesTransforms;  ///< The sockets.
    std::vector<Ref<Image>> batteryIndicators;     ///< One for each entry of `fromCharge`, and the next to join it.
    Material chargedBatteryMaterial;
    bool charging = false;
    bool fullCharged = false;

    /// Null when every socket holds a battery.
    Object* FreeSocket() const;
    /// Gives up the last battery of `fromCharge`, which must have one.
    Ref<Object> TakeCharged();
    void RemoveBatteryInfo(std::size_t index) { ShowCharge(index, 0); }

private:
    void OnStart() override { Start(Work()); }
    Routine Work();
    Routine Charge(Ref<BatteryScript> battery);
    void ShowCharge(std::size_t index, float charge);
};

}  // namespace tide
