#pragma once

#include <functional>
#include <utility>

#include "engine/core/event.h"

namespace tide {

/// A channel over which the end of a quest can reach listeners that know nothing of the quests.
struct QuestCompleteEvent {
    Event<> onCompleted;

    void Register(const Tracked* listener, std::function<void()> call) {
        onCompleted.Subscribe(listener, std::move(call));
    }
    void Unregister(const Tracked* listener) { onCompleted.Unsubscribe(listener); }
    void Invoke() const { onCompleted.Raise(); }
};

}  // namespace tide
