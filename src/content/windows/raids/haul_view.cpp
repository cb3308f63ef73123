/*
 * Builds one chip or slot for each kind of goods, then copies the haul's counters into them late
 * in the frame. A pointer to member ties an entry to its counter, so a new kind needs just another
 * row in the table.
 */
#include "content/windows/raids/haul_view.h"

#include <string>
#include <utility>

#include "content/windows/kit/kit.h"
#include "game/player/runs/collected_at_scene.h"

namespace tide {

HaulView& HaulView::Make(Object& list, CollectedAtScene& haul, Look look) {
    using Haul = CollectedAtScene;
    constexpr std::pair<const char*, int Haul::*> kGoods[]{{"Wood", &Haul::wood},
                                                           {"Iron", &Haul::iron},
                                                           {"Gold", &Haul::gold},
                                                           {"Ammo", &Haul::ammo},
                                                           {"Bomb", &Haul::bomb}};
    HaulView& view = list.Add<HaulView>();
    view.haul_ = haul;
    for (const auto& [name, counter] : kGoods) {
        Text& amount = look == Look::Chips ? *AddChip(list, name, Sized(74, 30), name, Surface::Shade).amountText
                                           : AddSlot(list, name, Sized(74, 74), name).amount;
        // The kit calls give back the text, not the entry itself, which is therefore taken as the
        // list's newest child.
        Object& root = *list.Children().back();
        root.Add<PopIn>(1.3f);
        view.entries_.push_back({counter, root, amount});
    }
    return view;
}

void HaulView::OnLateFrame() {
    for (Entry& entry : entries_) {
        const int amount = (*haul_).*entry.counter;
        entry.root->SetActive(amount > 0);
        // The exchange stores the new amount and compares the old one: 3 to 5 rewrites the text
        // and pops, 5 to 5 does nothing, and 5 to 0 is remembered without a pop, so the next 5
        // pops again.
        if (std::exchange(entry.shown, amount) == amount || amount == 0) continue;
        entry.amount->text = std::to_string(amount);
        entry.root->Get<PopIn>()->Play();
    }
}

}  // namespace tide
