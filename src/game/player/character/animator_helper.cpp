/*
 * Keeps a record, by animator id and trigger name, of which triggers were set through it, beside
 * the real calls on the animator. Setting and resetting update both sides, while asking can also
 * clear the record once the clip has run out.
 */
#include "game/player/character/animator_helper.h"

#include <cstdint>
#include <map>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"

namespace tide {
namespace {

using TriggerFlags = std::map<std::string, bool>;

struct TrackedTriggers {
    std::map<std::uint64_t, TriggerFlags> triggerStates;  ///< By the animator's id.
};

// Asking for an unknown pair creates it as false, so a trigger that was never set reads as not
// set.
bool& FlagOf(const Animator& animator, std::string_view triggerName) {
    return Static<TrackedTriggers>().triggerStates[animator.Id()][std::string(triggerName)];
}

}  // namespace

void AnimatorHelper::SetTriggerWithLogging(Animator* animator, std::string_view triggerName,
                                           std::string_view callerName) {
    if (!animator) return Log::Error("Animator is null. Trigger: {}, Called by: {}", triggerName, callerName);
    animator->SetTrigger(triggerName);
    FlagOf(*animator, triggerName) = true;
    Log::Info("Trigger '{}' set by function: {}", triggerName, callerName);
}

bool AnimatorHelper::IsTriggerSet(Animator* animator, std::string_view triggerName) {
    if (!animator) {
        Log::Error("Animator is null. Cannot check trigger: {}", triggerName);
        return false;
    }
    bool& isSet = FlagOf(*animator, triggerName);
    // The result is written back, so a cleared flag stays false until the next set: at a
    // NormalizedTime of 0.4 it holds, at 1.2 it drops. A clip that has played out clears nothing
    // until someone asks.
    isSet = isSet && animator->HasParameter(triggerName, ParameterKind::Trigger) && animator->NormalizedTime() < 1;
    return isSet;
}

void AnimatorHelper::ResetTrigger(Animator* animator, std::string_view triggerName) {
    if (!animator) return Log::Error("Animator is null. Cannot reset trigger: {}", triggerName);
    animator->ResetTrigger(triggerName);
    FlagOf(*animator, triggerName) = false;
    Log::Info("Trigger '{}' reset.", triggerName);
}

void AnimatorHelper::ResetAllTriggers(Animator* animator) {
    if (!animator) return Log::Error("Animator is null. Cannot reset all triggers.");
    auto& triggerStates = Static<TrackedTriggers>().triggerStates;
    // Unlike FlagOf, find adds no entry for an animator that has none yet.
    const auto tracked = triggerStates.find(animator->Id());
    if (tracked == triggerStates.end()) return;
    for (auto& [name, isSet] : tracked->second) {
        animator->ResetTrigger(name);
        isSet = false;
    }
    Log::Info("All triggers have been reset.");
}

}  // namespace tide
