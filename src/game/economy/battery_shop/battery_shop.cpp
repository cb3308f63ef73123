#include "game/economy/battery_shop/battery_shop.h"

#include "engine/scene/object.h"
#include "game/core/common/goods_flight.h"
#include "game/economy/battery_shop/battery_charger.h"

namespace tide {
namespace {

Ref<Object> TakeLast(std::vector<Ref<Object>>& list) {
    Ref<Object> last = list.back();
    list.pop_back();
    return last;
}

}  // namespace

void BatteryShop::OnStart() {
    if (charger) Start(Serve());
}

Routine BatteryShop::Serve() {
    for (;; co_await WaitSeconds(0.4f)) {
        if (!charger->fromCharge.empty() && chargedBatteries.size() < chargedBatteryHolders.size()) {
            const Ref<Object> battery = charger->TakeCharged();
            co_await FlyInto(battery, chargedBatteryHolders[chargedBatteries.size()]);
            chargedBatteries.push_back(battery);
        } else if (Object* socket = charger->FreeSocket(); socket && !batteries.empty()) {
            const Ref<Object> battery = TakeLast(batteries);
            co_await FlyInto(battery, socket);
            charger->toCharge.push_back(battery);
        }
    }
}

}  // namespace tide
