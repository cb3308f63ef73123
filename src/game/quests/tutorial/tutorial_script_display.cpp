// What the tutorial puts on the screen: the task panel, dialogs, prompts and the spotlight.

#include <algorithm>

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/resources_data.h"
#include "game/core/localization/localization_manager.h"
#include "game/core/localization/localized_text.h"
#include "game/core/sound/sound_manager.h"
#include "game/player/character/player.h"
#include "game/quests/guidance/mission_panel_camera_peek.h"
#include "game/quests/tutorial/fade_to_black_script.h"
#include "game/quests/tutorial/tutorial_script.h"
#include "game/quests/tutorial/tutorial_widgets.h"

namespace tide {
namespace {

constexpr float kTitleSeconds = 5;
constexpr float kPromptDelay = 1;
constexpr float kSpotlightDelay = 0.1f;

void ShowProgress(const TutorialUiObjects& panel, int count, int maximum) {
    panel.taskCollectedSlider->SetMax(static_cast<float>(maximum));
    panel.taskCollectedSlider->SetValue(static_cast<float>(count));
    panel.taskNeedToCollect->text = fmt::format("{0}/{1}", count, maximum);
}

/// False while it is hidden, scrolled away, or under another window.
bool IsInReach(const Element& element) {
    const Rect visible = element.VisibleScreenRect();
    if (visible.IsEmpty()) return false;
    // Only the centre of the visible part is tested, so a window that covers just a corner does
    // not count.
    const std::vector<Object*> hits = Interface::Raycast(visible.Center());
    const Canvas* own = element.GetCanvas();
    // With nothing hit, the element's own canvas stands in, and the element counts as reachable.
    const Canvas* top = hits.empty() ? own : hits.front()->GetInParent<Canvas>();
    // With an own order of 10, a canvas of order 20 on top blocks the element, while one of order
    // 5 does not.
    return top == own || top->sortingOrder < own->sortingOrder;
}

}  // namespace

void TutorialScript::ShowHud(bool shown) {
    tutorialUi->object().SetActive(shown);
}

// Takes the maximum from the task's own data; the other overload lets the caller give a different
// one.
void TutorialScript::SetData(int index, std::string_view key) {
    SetData(index, tutorialData.tutorialLevelData[index].taskToCollect, key);
}

// Shows a task on the panel and makes it the one that is counted. A maximum of 0 hides the
// counter. Progress is drawn from the shared counter as it stands, so a caller that wants to begin
// at zero resets it beforehand.
void TutorialScript::SetData(int index, int maximum, std::string_view key) {
    const TutorialLevelData& task = tutorialData.tutorialLevelData[index];
    tutorialUi->animator->SetTrigger("ScaleUp");
    for (Object* zone : task.buyZone) {
        if (zone) zone->SetActive(true);
    }
    SetCounterShown(maximum > 0);
    if (maximum > 0) ShowProgress(*tutorialUi, Counters().taskCollected, maximum);
    tutorialUi->taskIcon->sprite = task.taskIcon;
    ShowTaskText(key);
    Counters().currentTaskResource = task.resourceType;
    // From here on `CheckCollected` accepts this kind of goods and ignores the rest.
    Counters().sellItem = task.sellItem;
}

void TutorialScript::ShowTaskText(std::string_view key) {
    // By way of its key, so that it follows a change of language.
    auto& words = *tutorialUi->taskText->object().Get<LocalizedText>();
    words.key = key;
    // The key alone serves later changes of language; the words for now are set here.
    tutorialUi->taskText->text = Localized(key);
}

void TutorialScript::SetCounterShown(bool shown) {
    tutorialUi->taskNeedToCollect->object().SetActive(shown);
    tutorialUi->taskCollectedSlider->object().SetActive(shown);
}

// Shows the gain since `RecordStartingResources`, held between 0 and `required`: a gain of 15
// towards 10 shows 10/10. The shared counter is not touched.
void TutorialScript::ShowCollectedResource(int required, const std::string& name) {
    ShowProgress(*tutorialUi, std::clamp(Gathered(name), 0, required), required);
}

// Shows the whole stock rather than the gain, so 5 held beforehand already count as 5/10. It also
// writes the number to the shared counter, through the other overload.
void TutorialScript::ShowCollected(int index, const std::string& name) {
    const int required = tutorialData.tutorialLevelData[index].taskToCollect;
    ShowCollected(std::clamp(gamePlayController->resourcesData->GetResourceAmount(name), 0, required), required);
}

void TutorialScript::ShowCollected(int count, int maximum) {
    Counters().taskCollected = std::clamp(count, 0, maximum);
    ShowProgress(*tutorialUi, count, maximum);
}

// Pointer and magnifier get the same target, so that both lead to one place. `StopPointing` undoes
// both together.
void TutorialScript::SetArrowsPosition(Object* target, const Sprite& icon, Vec3 worldOffset, Vec2 screenOffset) {
    gamePlayController->StartMission(target, icon, worldOffset, screenOffset);
    if (tutorialPeek) tutorialPeek->SetOverrideTarget(target);
}

void TutorialScript::StopPointing() {
    gamePlayController->FinishMission();
    if (tutorialPeek) tutorialPeek->SetOverrideTarget(nullptr);
}

// Each call adds a line below the earlier ones, which stay until `ClearDialogPanel`. The prefab
// has to carry a `DialogScript`.
void TutorialScript::SetDialogText(const Prefab& line, std::string_view key) {
    DialogPanelScript& panel = *gamePlayController->dialogPanelScript;
    panel.object().SetActive(true);
    gamePlayController->soundManager->PopUpBubble();
    Instantiate(line, *panel.lines).Get<DialogScript>()->dialogText->text = Localized(key);
}

void TutorialScript::ClearDialogPanel() {
    DialogPanelScript& panel = *gamePlayController->dialogPanelScript;
    DestroyChildren(*panel.lines);
    panel.object().SetActive(false);
}

// Control is taken before the wait for the localization and returned only at the end. Whoever
// stops this midway has to hide the title and give control back. Without a current part the title
// is left out, but the wait still passes.
Routine TutorialScript::CheckForTutorialParts() {
    GamePlayController& game = *gamePlayController;
    game.player->SetControl(false);
    co_await WaitUntil([&game] { return game.localizationManager->IsLocalizationLoaded(); });
    if (const TutorialParts_Data* part = tutorialSavedData.CurrentPart()) {
        game.tutorialPartName->text = Localized(part->partKey);
        game.tutorialPartGo->SetActive(true);
    }
    co_await WaitSeconds(kTitleSeconds);
    game.tutorialPartGo->SetActive(false);
    game.player->SetControl(true);
}

Routine TutorialScript::Prompt(Ref<Object> hint) {
    hint->SetActive(true);
    // The keys count as a touch only where they would walk the hero.
    const bool takesKeys = hint == gamePlayController->moveHint;
    co_await WaitUntil([=] { return Input::GetPointer().pressed || (takesKeys && Input::KeyDirection() != Vec2()); });
    hint->SetActive(false);
}

Routine TutorialScript::TouchTheScreen() {
    // Input is not read during this second, so a tap made in it does not dismiss the prompt.
    co_await WaitSeconds(kPromptDelay);
    co_await Prompt(gamePlayController->touchTheScreen);
}

Routine TutorialScript::MoveHint() {
    co_await WaitSeconds(kPromptDelay);
    co_await Prompt(gamePlayController->moveHint);
}

void TutorialScript::PlayerInactive() {
    // A trigger still pending could otherwise play after control has been taken.
    Player::ResetAllAnimatorTriggers(gamePlayController->player->animator);
    gamePlayController->player->SetControl(false);
}

void TutorialScript::PlayerActive() {
    Player& player = *gamePlayController->player;
    // A dead hero does not get control back here.
    player.SetControl(player.alive);
    player.SetEnabled(true);
}

Routine TutorialScript::HoldTaps(float realSeconds) {
    tapShield->SetActive(true);
    // Real time, so that the shield also comes down while game time stands still.
    co_await WaitRealSeconds(realSeconds);
    tapShield->SetActive(false);
}

// Returns once the spotlight has started, and the light goes on in its own routine until
// `FadeToOrigin` or the next call. The graphic is checked after the wait because it may vanish
// meanwhile.
Routine TutorialScript::FadeToBlack(Ref<Graphic> graphic) {
    co_await HoldTaps(kSpotlightDelay);
    spotlight_.Stop();
    if (graphic) spotlight_ = Start(HoldSpotlight(graphic->object()));
}

/// The light goes out while the target cannot be reached, or a popup over it could never be closed.
Routine TutorialScript::HoldSpotlight(Ref<Object> target) {
    Object& finger = *gamePlayController->fingerPoint;
    for (bool lit = false; target; co_await NextFrame()) {
        const Element& element = Element::Of(*target);
        // Acts only on a change, as each fade goes through the whole interface. When a popup
        // covers the target, finger and dimming go; when it closes, both return.
        if (IsInReach(element) != lit) {
            lit = !lit;
            finger.SetActive(lit);
            fadeToBlackScript->RestoreUI();
            // The tutorial's own object and the task panel are spared along with the target.
            if (lit) fadeToBlackScript->FadeExceptMany({target, &object(), &tutorialUi->object()});
        }
        // Repeated in each frame, so the finger follows a target that moves or scrolls.
        if (lit) Element::Of(finger).MoveToScreenPoint(element.VisibleScreenRect().Center());
    }
    // Reached when the target has been destroyed, so the interface does not stay dimmed and
    // locked.
    FadeToOrigin();
}

void TutorialScript::FadeToOrigin() {
    // Stopped before the restore, or a later frame of `HoldSpotlight` could light the target
    // again.
    spotlight_.Stop();
    fadeToBlackScript->RestoreUI();
    gamePlayController->fingerPoint->SetActive(false);
}

}  // namespace tide
