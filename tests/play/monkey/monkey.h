#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/random.h"

namespace tide {

class Autoplayer;
class Object;

bool IsAtSea();

/// Plays at random, with a liking for what can be tapped and for places where something happens.
class Monkey {
public:
    Monkey(Autoplayer& player, std::uint64_t seed) : player_(player), random_(seed) {}

    /// Does one thing, which takes from a frame to half a minute.
    void Act();
    /// Taps one of the buttons that a finger can reach, or drags a list or a slider.
    void TapSomething();
    /// A station, portal, node, drop or enemy of this scene; null when there is none.
    Object* PickPlace();

    /// Does what a player would to get back to the island with no window open; throws `Stuck` when that fails.
    void ComeToItsSenses();
    /// Taps a button that leads out of whatever is open. False when none can be reached.
    bool TapAWayOut();

    /// What it has been through, in words.
    std::string Summary() const;

private:
    bool CanSteer() const;
    std::vector<Object*> ReachableButtons() const;
    Vec2 AnyPixel();
    void Wander();
    void Visit();
    void CourtDeath();
    void Relaunch();
    void Meddle();
    void KeepCount();

    Autoplayer& player_;
    RandomSource random_;
    std::map<std::string, int> timesTapped_;  ///< By the name of the button.
    int taps_ = 0, trips_ = 0, deaths_ = 0, relaunches_ = 0;
    std::optional<double> lastSeenLoaded_;
    bool wasAway_ = false, wasDead_ = false;
};

}  // namespace tide
