/*
 * Carries batteries between the counter and the charger, with one flight of its own at a time. A
 * charged battery with a free holder goes first; otherwise one that was handed in goes to a free
 * socket. The receiving list takes up a battery once it has landed, so clients and the charger do
 * not get hold of it in the air.
 */
#include "game/economy/battery_shop/battery_shop.h"

#include "engine/scene/object.h"
#include "game/core/common/goods_flight.h"
#include "game/economy/battery_shop/battery_charger.h"

namespace tide {
namespace {

// The list must not be empty.
Ref<Object> TakeLast(std::vector<Ref<Object>>& list) {
    Ref<Object> last = list.back();
    list.pop_back();
    return last;
}

}  // namespace

Object* BatteryShop::FreeHolder(const std::vector<Ref<Object>>& holders) {
    // A battery hangs from its place from the moment that it sets off.
    for (Object* holder : holders) {
        if (holder && holder->Children().empty()) return holder;
    }
    return nullptr;
}

void BatteryShop::OnStart() {
    if (charger) Start(Serve());
}

Routine BatteryShop::Serve() {
    for (;; co_await WaitSeconds(0.4f)) {
        // A full counter leaves charged batteries in the charger and lets the other branch run.
        if (Object* holder = charger->fromCharge.empty() ? nullptr : FreeHolder(chargedBatteryHolders)) {
            const Ref<Object> battery = charger->TakeCharged();
            co_await FlyInto(battery, holder);
            chargedBatteries.push_back(battery);
        } else if (Object* socket = charger->FreeSocket(); socket && !batteries.empty()) {
            const Ref<Object> battery = TakeLast(batteries);
            co_await FlyInto(battery, socket);
            charger->toCharge.push_back(battery);
        }
    }
}

}  // namespace tide
