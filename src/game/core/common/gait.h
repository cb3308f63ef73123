#pragma once

// How a figure's agent and animator are started and stopped together.

#include <string_view>

namespace tide {

class Animator;
class NavAgent;

/// Sets one trigger, and drops those that are still waiting.
void SwitchTo(Animator& animator, std::string_view trigger);
/// Lets the agent follow its path, to the clip of `trigger`.
void Walk(NavAgent& agent, Animator& animator, std::string_view trigger = "Run");
/// Brakes, keeping the path, and idles.
void Halt(NavAgent& agent, Animator& animator);
/// Whether the agent is within its stopping distance, and `slack`, of the end of its path.
bool HasArrived(NavAgent& agent, float slack = 0.1f);

}  // namespace tide
