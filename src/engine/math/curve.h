#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace tide {

// Easing: each maps 0..1 to a progress that starts at 0 and ends at 1.
constexpr float EaseIn(float t) {
    return t * t;
}
constexpr float EaseOut(float t) {
    return 1 - Square(1 - t);
}
constexpr float EaseInOut(float t) {
    return Square(Clamp01(t)) * (3 - 2 * Clamp01(t));
}
/// Overshoots by a tenth before it settles.
constexpr float EaseOutBack(float t) {
    return 1 + Square(t - 1) * (2.70158f * (t - 1) + 1.70158f);
}

/// A value that runs in straight lines through keys in rising order of time, and holds beyond the ends.
template <class T>
class Ramp {
public:
    struct Key {
        float time;
        T value;
    };

    Ramp() = default;
    Ramp(std::initializer_list<Key> keys) : keys_(keys) {}

    bool IsEmpty() const { return keys_.empty(); }

    T Evaluate(float time) const {
        if (keys_.empty()) return T{};
        const Key* previous = &keys_.front();
        for (const Key& key : keys_) {
            if (time < key.time) return Lerp(previous->value, key.value, InverseLerp(previous->time, key.time, time));
            previous = &key;
        }
        return previous->value;
    }

private:
    std::vector<Key> keys_;
};

using Curve = Ramp<float>;
using Gradient = Ramp<Color>;

}  // namespace tide
