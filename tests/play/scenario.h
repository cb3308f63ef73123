#pragma once

#include <map>
#include <string>

#include "tests/play/autoplayer.h"

namespace tide {

using Scenario = void (*)(Autoplayer& player);

/// Every scenario of the program, by name.
inline std::map<std::string, Scenario>& Scenarios() {
    static std::map<std::string, Scenario> scenarios;
    return scenarios;
}

}  // namespace tide

/// Defines what `playtest name` plays. The body gets `player`, with nothing launched yet, and passes by returning.
#define SCENARIO(name)                                                                                  \
    static void Play_##name(Autoplayer& player);                                                        \
    [[maybe_unused]] static const bool kListed_##name = Scenarios().emplace(#name, Play_##name).second; \
    static void Play_##name(Autoplayer& player)
