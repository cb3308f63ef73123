/*
 * Looks windows up by name or path and lets routines wait, frame by frame, until one opens or
 * closes. Both waits resolve the name through FindWindow and judge the result with IsWindowOpen. A
 * time-out is only logged and the routine then ends normally, so a caller that must know the
 * outcome has to ask IsWindowOpen afterwards.
 */
#include "game/quests/tutorial/window_watch.h"

#include <algorithm>
#include <array>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/scene/find.h"
#include "engine/ui/element.h"
#include "game/core/interface/ui_button_containers.h"

namespace tide {
namespace {

// The first lookup that succeeds wins, and the path search is tried only for names with a "/".
Object* FindOne(std::string_view name) {
    if (name.empty()) return nullptr;
    Object* window = UIButtonContainers::ResolveGlobal(name);
    if (!window && Contains(name, "/")) window = UIButtonContainers::FindInactiveByPath(name);
    if (!window) window = UIButtonContainers::FindInactiveByName(name);
    return window ? window : FindNamed(name);
}

// The clock starts at this call: a time-out of 5 begun at 100 trips at 105.
auto Stopwatch(float timeout) {
    return [timeout, start = Time::RealNow()] { return timeout > 0 && Time::RealNow() - start >= timeout; };
}

}  // namespace

// "Shop | Bag" tries "Shop", then calls itself with " Bag"; trimming drops the blanks. Without a
// bar, substr takes the whole text and the recursion ends.
Object* FindWindow(std::string_view alternatives) {
    const std::size_t bar = alternatives.find('|');
    Object* window = FindOne(Trimmed(alternatives.substr(0, bar)));
    return window || bar == alternatives.npos ? window : FindWindow(alternatives.substr(bar + 1));
}

bool IsWindowOpen(const Object* window) {
    if (!window) return false;
    if (window->IsActive()) return true;
    const auto* group = window->GetInChildren<CanvasGroup>(Among::All);
    if (group && group->alpha > 0.001f && (group->interactable || group->blocksRaycasts)) return true;
    const auto* animator = window->Get<Animator>();
    return animator && std::ranges::any_of(std::array{"IsOpen", "Open", "Visible"}, [animator](const char* flag) {
               return animator->HasParameter(flag, ParameterKind::Bool) && animator->GetBool(flag);
           });
}

Routine WaitWindowOpened(std::string name, float timeout) {
    if (name.empty()) co_return;
    const auto timedOut = Stopwatch(timeout);
    Ref<Object> window;
    for (; !IsWindowOpen(window); co_await NextFrame()) {
        // Again after a trip too, which may have taken the window with it.
        if (!window) window = FindWindow(name);
        // A window found open in this very frame ends the wait at once, even when the time is up.
        if (IsWindowOpen(window)) break;
        if (!timedOut()) continue;
        if (window) co_return Log::Warning("[UITutorial] Timeout waiting window '{}' to open", name);
        co_return Log::Warning("[UITutorial] Timeout resolving window '{}'", name);
    }
    Log::Warning("[UITutorial] WindowOpened '{}'", name);
}

// The window is looked up once only; if it is destroyed meanwhile, that counts as closed.
Routine WaitWindowClosed(std::string name, float timeout) {
    const auto timedOut = Stopwatch(timeout);
    for (const Ref<Object> window = FindWindow(name); IsWindowOpen(window); co_await NextFrame()) {
        if (timedOut()) co_return Log::Warning("[UITutorial] Timeout waiting window '{}' to close", name);
    }
}

}  // namespace tide
