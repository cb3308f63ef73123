#include "engine/core/statics.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace tide {
namespace {

StaticStore* current = nullptr;

[[noreturn]] void Abort(const char* reason) {
    std::fputs(reason, stderr);
    std::abort();
}

}  // namespace

StaticStore::StaticStore() {
    if (current) Abort("Only one engine may run at a time.\n");
    current = this;
}

StaticStore::~StaticStore() {
    // A destructor may ask for a value that has already gone; it gets a new one, which goes in its turn.
    while (!made_.empty()) {
        const Entry entry = made_.back();
        made_.pop_back();
        entry.destroy(values_[entry.slot]);
        values_[entry.slot] = nullptr;
    }
    current = nullptr;
}

StaticStore& StaticStore::Current() {
    if (!current) Abort("No engine is running.\n");
    return *current;
}

std::size_t StaticStore::NewSlot() {
    static std::size_t count = 0;
    return count++;
}

void* StaticStore::Find(std::size_t slot) const {
    return slot < values_.size() ? values_[slot] : nullptr;
}

void StaticStore::Keep(std::size_t slot, void* value, void (*destroy)(void*)) {
    if (slot >= values_.size()) values_.resize(slot + 1);
    values_[slot] = value;
    made_.push_back({slot, destroy});
}

}  // namespace tide
