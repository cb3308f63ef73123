#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/math/math.h"

namespace tide {

/// A seeded stream of random numbers that is the same on every machine.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : state_(seed) {}

    std::uint64_t Next();
    /// In 0..1.
    float Value();
    /// From `min` up to, but not including, `max`; `min` when there is nothing between them.
    int Range(int min, int max);
    float Range(float min, float max);
    bool Chance(float probability) { return Value() < probability; }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();
    Quat Rotation();

    /// One entry of a list that is not empty.
    template <class List>
    auto& Pick(List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

    template <class List>
    void Shuffle(List& list) {
        for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
            std::swap(list[last], list[Range(0, last + 1)]);
        }
    }

private:
    std::uint64_t state_;
};

/// The source of every choice that affects play.
RandomSource& Random();
/// The source for looks and sound alone, so that a run plays the same with or without a screen.
RandomSource& Variety();

}  // namespace tide
