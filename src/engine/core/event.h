#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace tide {

/// A list of listeners, called in the order they subscribed. A subscription ends with its subscriber.
///
/// Listeners may subscribe, unsubscribe or delete the event while it is being raised: one that is removed is not
/// called any more, and one that is added waits for the next raise.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    void Subscribe(const Tracked* subscriber, std::function<void(Args...)> call) {
        std::erase_if(listeners_, [](const auto& listener) { return !listener->lifeline.IsAlive(); });
        listeners_.push_back(std::make_shared<Listener>(Listener{subscriber, Lifeline(subscriber), std::move(call)}));
    }

    template <class Subscriber, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Subscribe(Subscriber* subscriber, Method method) {
        Subscribe(subscriber, [subscriber, method](Args... args) { (subscriber->*method)(args...); });
    }

    /// Removes every listener of one subscriber.
    void Unsubscribe(const Tracked* subscriber) {
        for (const auto& listener : listeners_) {
            if (listener->subscriber == subscriber) listener->lifeline = {};
        }
    }

    void Clear() {
        for (const auto& listener : listeners_) listener->lifeline = {};
        listeners_.clear();
    }

    void Raise(Args... args) const {
        const auto listeners = listeners_;
        for (const auto& listener : listeners) {
            if (listener->lifeline.IsAlive()) listener->call(args...);
        }
    }

private:
    struct Listener {
        const Tracked* subscriber;
        Lifeline lifeline;
        std::function<void(Args...)> call;
    };

    std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace tide
