/*
 * Keeps a list of the enabled drawables in which each knows its own slot, so that joining and
 * leaving both take constant time.
 */
#include "engine/render/drawable.h"

#include <vector>

#include "engine/core/statics.h"

namespace tide {
namespace {

struct LiveDrawables {
    std::vector<Drawable*> list;
};

}  // namespace

std::span<Drawable* const> Drawable::All() {
    return Static<LiveDrawables>().list;
}

void Drawable::OnEnable() {
    auto& list = Static<LiveDrawables>().list;
    slot_ = list.size();
    list.push_back(this);
}

void Drawable::OnDisable() {
    auto& list = Static<LiveDrawables>().list;
    // The last entry fills the gap and learns its new slot. If the one leaving is itself last, it
    // is only written onto itself before the pop.
    list[slot_] = list.back();
    list[slot_]->slot_ = slot_;
    list.pop_back();
}

}  // namespace tide
