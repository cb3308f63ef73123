/*
 * Keeps the HUD's money and resource chips in step with the game's data by polling late in each
 * frame. The constructor makes the chips, and OnLateFrame passes the current amounts to
 * Counter::Show, which touches a chip only when its number differs from the last one shown.
 * Resources are read again only after their revision has changed.
 */
#include "content/windows/hud_counters.h"

#include <array>
#include <cstdlib>

#include <fmt/format.h>

#include "content/windows/kit/kit.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/game_data.h"
#include "game/core/data/resources_data.h"
#include "game/core/interface/widgets.h"

namespace tide {
namespace {

constexpr std::array kMainResources{"Wood", "Stone", "Iron", "Board", "Ironplate", "Gold"};

// Cuts off and does not round: 99999 is written in full, 100000 becomes "100K", 9999999 becomes
// "9999K" and 12900000 becomes "12M".
std::string Abbreviated(int amount) {
    if (std::abs(amount) >= 10'000'000) return fmt::format("{}M", amount / 1'000'000);
    if (std::abs(amount) >= 100'000) return fmt::format("{}K", amount / 1'000);
    return std::to_string(amount);
}

ResourceUIItem& AddCounterChip(Object& parent, const std::string& icon, float width, float height) {
    ResourceUIItem& chip = AddChip(parent, "Counter" + icon, Sized(width, height), icon, Surface::Shade);
    chip.object().Add<PopIn>(1.2f);
    return chip;
}

}  // namespace

HudCounters::HudCounters(GamePlayController& game, Object& balances, Object& goods)
    : game_(game),
      cash_{AddCounterChip(balances, "cash", 118, 38)},
      coins_{AddCounterChip(balances, "Money", 118, 38), "Money"} {
    for (const char* resource : kMainResources) goods_.push_back({AddCounterChip(goods, resource, 100, 35), resource});
}

void HudCounters::Counter::Show(int amount) {
    if (amount == shown) return;
    chip->amountText->text = Abbreviated(amount);
    // The first amount only fills the chip in; later changes also make it pop.
    if (shown) chip->object().Get<PopIn>()->Play();
    shown = amount;
}

void HudCounters::OnLateFrame() {
    // Cash lies outside the resources data, whose revision says nothing about it, so it has to be
    // compared before the early return.
    cash_.Show(game_->gameData->money);

    const ResourcesData_Scriptable& resources = *game_->resourcesData;
    if (revision_ == resources.Revision()) return;
    revision_ = resources.Revision();
    coins_.Show(resources.GetResourceAmount(coins_.resource));
    for (Counter& counter : goods_) {
        const int amount = resources.GetResourceAmount(counter.resource);
        // Switched before Show, so that a chip that comes back is active by the time its pop is
        // played.
        counter.chip->object().SetActive(amount > 0);
        counter.Show(amount);
    }
}

}  // namespace tide
