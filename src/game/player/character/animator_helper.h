#pragma once

#include <string_view>

namespace tide {

class Animator;

/// Sets animator triggers with a line in the log, and remembers which it has set.
class AnimatorHelper {
public:
    static void SetTriggerWithLogging(Animator* animator, std::string_view triggerName, std::string_view callerName);
    /// True from the setting of the trigger until a clip is seen to have played out.
    static bool IsTriggerSet(Animator* animator, std::string_view triggerName);
    static void ResetTrigger(Animator* animator, std::string_view triggerName);
    /// Only those that went through this class.
    static void ResetAllTriggers(Animator* animator);
};

}  // namespace tide
