/*
 * Moves batteries from `toCharge` to `fromCharge`, charging the front one until it is full. The
 * indicator at index `fromCharge.size()` shows the battery in work, as that is the index it will
 * get when it joins.
 */
#include "game/economy/battery_shop/battery_charger.h"

#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"

namespace tide {

Routine BatteryCharger::Work() {
    for (;; co_await NextStep()) {
        // `continue` still runs NextStep, so an empty queue does not spin.
        if (toCharge.empty()) continue;
        const Ref<Object> battery = toCharge.front();
        co_await Charge(battery->Get<BatteryScript>());
        // It stayed at the front while charging, as the shop adds newcomers at the back.
        toCharge.erase(toCharge.begin());
        fromCharge.push_back(battery);
        fullCharged = fromCharge.size() == kFullCount;
    }
}

Routine BatteryCharger::Charge(Ref<BatteryScript> battery) {
    charging = battery->charging = true;
    while (battery->chargedValue < 1) {
        co_await NextStep();
        battery->chargedValue += Time::Delta();
        ShowCharge(fromCharge.size(), battery->chargedValue);
    }
    charging = battery->charging = false;
    battery->charged = true;
    if (battery->cell) battery->cell->material = chargedBatteryMaterial;
}

Object* BatteryCharger::FreeSocket() const {
    for (Object* socket : batteriesTransforms) {
        if (socket->Children().empty()) return socket;
    }
    return nullptr;
}

Ref<Object> BatteryCharger::TakeCharged() {
    Ref<Object> battery = fromCharge.back();
    // With three charged, this clears indicator 3, which a battery in work may be filling, and
    // then 2, that of the one taken; the work goes on showing at 2.
    RemoveBatteryInfo(fromCharge.size());
    fromCharge.pop_back();
    RemoveBatteryInfo(fromCharge.size());
    fullCharged = false;
    return battery;
}

void BatteryCharger::ShowCharge(std::size_t index, float charge) {
    if (index < batteryIndicators.size()) batteryIndicators[index]->fillAmount = Clamp01(charge);
}

}  // namespace tide
