/*
 * Pairs each change of the agent's stopped state with a change of animation trigger, so that
 * movement and clip switch in the same call.
 */
#include "game/core/common/gait.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"

namespace tide {

void SwitchTo(Animator& animator, std::string_view trigger) {
    // Clearing comes first, or it would drop the new trigger as well.
    animator.ResetAllTriggers();
    animator.SetTrigger(trigger);
}

void Walk(NavAgent& agent, Animator& animator, std::string_view trigger) {
    agent.SetStopped(false);
    SwitchTo(animator, trigger);
}

void Halt(NavAgent& agent, Animator& animator) {
    agent.SetStopped(true);
    SwitchTo(animator, "Idle");
}

bool HasArrived(NavAgent& agent, float slack) {
    return agent.RemainingDistance() <= agent.stoppingDistance + slack;
}

}  // namespace tide
