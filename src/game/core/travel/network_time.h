#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/scene/component.h"

namespace tide {

/// Receives the time in UTC, or none when no server gave it.
using TimeCallback = std::function<void(std::optional<DateTime>)>;

/// Asks web servers for the "Date" of their answer, one after another, until one gives it. No request starts after
/// `overallTimeout` real seconds, but one that has started gets its own time-out, rounded up to whole seconds.
Routine GetUtcNowFast(std::vector<std::string> endpoints, float overallTimeout, float perRequestTimeout,
                      TimeCallback done);

/// A home for routines that belong to no scene. It needs an object of its own.
class CoroutineRunner : public Component {
public:
    /// Made on first use.
    static CoroutineRunner& Instance();

private:
    void OnCreate() override;
};

/// The impatient way to get the time, at the price of more traffic.
class NetworkTime {
public:
    /// Asks all servers at once, and takes the first answer that comes within `timeLimit` seconds of game time.
    static void GetUtcNow(std::vector<std::string> endpoints, float timeLimit, TimeCallback done);
};

}  // namespace tide
