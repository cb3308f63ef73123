// Runs the steps of the quests that teach a part of the interface.

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "game/core/common/awaited_click.h"
#include "game/core/interface/ui_button_containers.h"
#include "game/quests/tutorial/fade_to_black_script.h"
#include "game/quests/tutorial/tutorial_script.h"
#include "game/quests/tutorial/tutorial_widgets.h"
#include "game/quests/tutorial/window_watch.h"

namespace tide {
namespace {

// Plays a list of interface lesson steps in order, each with its own start and completion actions
// around one wait. RunUITutorialQuest starts RunSteps, which shows the hint, runs the start
// actions, waits in the way the step type asks for and then runs the completion actions. Click
// steps go through RunClickStep, which finds the target, dims the rest, keeps the arrow on it and
// ends on a click or when the target goes away.
constexpr float kTargetTimeout = 5;

// Reports a release only in the frame in which the pointer has it set, so it must be asked every
// frame.
bool WasReleasedOver(const Object& target) {
    const Pointer& pointer = Input::GetPointer();
    if (!pointer.released) return false;
    // A plain picture does not stop the pointer, so no ray would report it.
    const Element* element = target.Get<Element>();
    if (element && element->VisibleScreenRect().Contains(pointer.position)) return true;
    return std::ranges::any_of(Interface::Raycast(pointer.position),
                               [&target](const Object* hit) { return hit->IsWithin(target); });
}

void Invoke(const UITutorialStep::Actions& actions) {
    for (const auto& action : actions) action();
}

}  // namespace

RoutineHandle TutorialScript::RunUITutorialQuest(std::string questName, std::vector<UITutorialStep> steps) {
    // With no steps nothing is started, and the caller gets an empty handle.
    if (steps.empty()) {
        Log::Warning("[UITutorial] Quest or steps are empty.");
        return {};
    }
    return Start(RunSteps(std::move(questName), std::move(steps)));
}

Routine TutorialScript::RunSteps(std::string questName, std::vector<UITutorialStep> steps) {
    Log::Info("[UITUTORIAL] ui tutorial started {0}", questName);
    for (const UITutorialStep& step : steps) {
        // A step without a hint key leaves the previous step's panel as it is.
        if (!step.hintLocalizationKey.empty()) {
            tutorialUi->taskIcon->sprite = step.hintIcon;
            SetCounterShown(false);
            ShowTaskText(step.hintLocalizationKey);
            ShowHud(true);
        }
        Invoke(step.onStepStart);
        switch (step.stepType) {
            case UITutorialStepType::HighlightAndClickTarget: co_await RunClickStep(step); break;
            case UITutorialStepType::WaitWindowOpenedByName: co_await WaitWindowOpened(step.windowObjectName); break;
            case UITutorialStepType::WaitWindowClosedByName: co_await WaitWindowClosed(step.windowObjectName); break;
            case UITutorialStepType::DelaySeconds: co_await WaitRealSeconds(std::max(step.delay, 0.0f)); break;
            // Nothing to wait for: the start and completion actions run back to back.
            case UITutorialStepType::InvokeTessalyEvent: break;
        }
        Invoke(step.onStepComplete);
    }
    ShowHud(false);
    FadeToOrigin();
    PlayerActive();
    OnUITutorialCompleted.Raise();
}

Routine TutorialScript::RunClickStep(UITutorialStep step) {
    Ref<Object> target;
    // The deadline is fixed when the wait begins, five seconds ahead in real time. A target found
    // on the last try still counts.
    co_await WaitUntil([&, deadline = Time::RealNow() + kTargetTimeout] {
        target = UIButtonContainers::ResolveSmartGlobal(step.stepId, step.uiObjectName, step.uiObjectPath);
        return target || Time::RealNow() >= deadline;
    });
    // The step is given up, not the quest: RunSteps goes on to its completion actions.
    if (!target) {
        co_return Log::Warning("[UITutorial] Target not found after wait: {} / {}", step.uiObjectName,
                               step.uiObjectPath);
    }

    if (auto* graphic = target->Get<Graphic>(); graphic && step.dimOthers) co_await FadeToBlack(graphic);
    Log::Info("[UITutorial] Target found after wait: {} / {}", step.uiObjectName, step.uiObjectPath);
    std::optional<AwaitedClick> click;
    // The target is tested again because it may have been destroyed during the fade. Without a
    // Button, click stays empty and a release over the target ends the step instead.
    if (Button* button = target ? target->Get<Button>() : nullptr) {
        click.emplace(*button);
        button->interactable = true;
    }

    const auto isOver = [&] {
        return !target || !target->IsActive() || (click ? click->happened : WasReleasedOver(*target));
    };
    for (; !isOver(); co_await NextFrame()) {
        // Skipping the rest still passes through NextFrame in the loop header, so the loop cannot
        // spin.
        if (!step.showHand || !arrow) continue;
        // While the spotlight is out, something covers the target.
        arrow->SetActive(!spotlight_.IsRunning() || fadeToBlackScript->IsFaded());
        // Worked out anew each frame, so the hand follows a target that moves. An offset of 10 at
        // a screen scale of 2 becomes 20 on the screen.
        const Vec2 middle = Element::Of(*target).ScreenRect().Center();
        Element::Of(*arrow).MoveToScreenPoint(middle + step.handOffset * Canvas::ScreenScale());
    }
    if (arrow) arrow->SetActive(false);
    FadeToOrigin();
}

}  // namespace tide
