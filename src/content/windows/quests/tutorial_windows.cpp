/*
 * Builds the tutorial's pieces out of kit elements and stores references to them in TutorialScript
 * and GamePlayController for other code to drive. AddTutorialWindows is the way in, and it needs
 * tutorial.gamePlayController to be set, as the helpers work through it. The prompts, fingers,
 * chapter title, cinematic bars, overlay and shield are built inactive, so that building them
 * shows nothing. Two small components work frame by frame: one mirrors the task text while windows
 * are open, the other moves the tapping hand.
 */
#include "content/windows/quests/tutorial_windows.h"

#include <cmath>

#include "content/windows/hud.h"
#include "content/windows/kit/kit.h"
#include "content/windows/quests/dialog_panel.h"
#include "content/windows/quests/mission_panel.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/localization/localized_text.h"
#include "game/quests/guidance/mission_panel_camera_peek.h"
#include "game/quests/guidance/mission_pointer_ui.h"
#include "game/quests/tutorial/fade_to_black_script.h"
#include "game/quests/tutorial/tutorial_script.h"
#include "game/quests/tutorial/tutorial_widgets.h"

namespace tide {
namespace {

constexpr Color kNight = Color::Hex(0x0B0D1A);

/// Repeats the task along the bottom edge while a window covers its panel.
class TaskEcho : public Component {
public:
    Ref<TutorialUiObjects> panel;
    Ref<Object> strip;
    Ref<Text> words;

private:
    // These panels are read without a check, so the controller must have them before the first
    // frame. One open modal window is enough to bring the strip up, but not while one of the three
    // panels is active.
    void OnFrame() override {
        const GamePlayController& game = *GamePlayController::Find();
        // The workbench leaves the panel in view, and the other two speak for themselves.
        const bool isNeedless = game.craftingPanel->IsActive() || game.dialogPanelScript->object().IsActive() ||
                                game.taskCompletedPanel->IsActive();
        // The strip is switched rather than this component's own object, which has to stay active
        // to notice the next change.
        strip->SetActive(MissionPointerUI::ModalWindowsOpen() > 0 && !isNeedless);
        if (strip->IsActive()) words->text = panel->taskText->text;
    }
};

/// Taps over and over, reaching in from whichever side leaves the hand on the screen.
class TappingHand : public Component {
public:
    Ref<Object> hand, ripple;

private:
    // The hand hangs below the origin, so turning the whole element swings it round the fingertip.
    // At 0.8 of the width it turns by -35 degrees, at 0.3 by 35. Below 0.16 of the height the turn
    // is 130, which puts the hand above the point instead of under it.
    void OnLateFrame() override {
        const Vec2 where = Element::Of(object()).ScreenRect().Center() / Camera::ScreenSize();
        const float lean = where.x > 0.6f ? -1 : 1;
        object().SetLocalRotation(Euler(0, 0, lean * (where.y < 0.16f ? 130 : 35)));

        // One beat lasts 0.9 real seconds and runs from 0 to 1. The hand is on the point at both
        // ends and 22 units back at the middle, while the ripple grows from 0.4 to 1.4 and fades
        // out, so a ripple starts as the finger touches.
        const float beat = std::fmod(Time::RealNow(), 0.9f) / 0.9f;
        hand->SetLocalPosition({0, -22 * std::sin(beat * glm::pi<float>()), 0});
        ripple->SetLocalScale(0.4f + beat);
        ripple->Get<Image>()->color.a = 1 - beat;
    }
};

/// The fingertip is at the element's origin.
void AddHand(Object& parent) {
    AddImage(parent, "Hand", Centered(Pin::kCenter, {8, -40}, {92, 92}), Sprite("finger"));
}

Object& AddFinger(Object& screen, std::string name) {
    Object& finger = AddElement(screen, std::move(name), Sized(2, 2));
    finger.SetActive(false);
    TappingHand& tapping = finger.Add<TappingHand>();
    tapping.ripple = AddImage(finger, "Ripple", Sized(96, 96), RingSprite(), palette::kGold).object();
    AddHand(finger);
    tapping.hand = finger.FindChild("Hand");
    return finger;
}

void AddTaskPanel(TutorialScript& tutorial) {
    GamePlayController& game = *tutorial.gamePlayController;
    const MissionPanel panel = AddMissionPanel(game, "TaskPanel");
    game.tutorialUiGO = panel.root;
    tutorial.tutorialPeek = panel.peek;
    panel.text.object().Add<LocalizedText>("0");

    StateMachine machine;
    machine.Add("Still");
    // The icon's well swells to 1.35 within a quarter of a second and is back at 1 by 0.6, so the
    // pulse leaves no change of size behind.
    machine.Add("ScaleUp", Clip(0.6f).Scale("Well", {{0, 1}, {0.25f, 1.35f}, {0.6f, 1, Ease::OutBack}}));
    machine.FromAny("ScaleUp").On("ScaleUp").Restart().Fade(0);

    TutorialUiObjects& parts = panel.root.Add<TutorialUiObjects>();
    tutorial.tutorialUi = parts;
    parts.animator = panel.root.Add<Animator>(machine);
    parts.animator->realTime = true;
    parts.taskIcon = panel.icon;
    parts.taskText = panel.text;
    parts.taskNeedToCollect = panel.count;
    parts.taskCollectedSlider = panel.bar;

    Object& screen = AddScreen(panel.root, "Echo", CanvasOrder::kDialog);
    TaskEcho& echo = screen.Add<TaskEcho>();
    echo.panel = parts;
    // Under the tallest window, not over its frame.
    echo.strip = AddPanel(screen, "Strip", Pinned(Pin::kBottom, {0, 4}, {470, 42}), Surface::Bubble);
    echo.strip->SetActive(false);
    echo.words = AddText(*echo.strip, "Words", Filling({14, 3}), kHeadingText.Size(21));
}

void AddChapterTitle(GamePlayController& game) {
    Object& screen = AddScreen(game.object(), "ChapterTitle", CanvasOrder::kCinematic);
    screen.SetActive(false);
    Object& card = AddElement(screen, "Card", Centered(Pin::kCenter, {0, 150}, {500, 200}));
    AddSunburst(card, Sized(380, 380));
    Object& plate = AddPanel(card, "Plate", Sized(440, 150), Surface::Window);
    AddIcon(plate, "anchor", Centered(Pin::kTop, {0, 12}, {76, 76}));
    game.tutorialPartGo = screen;
    game.tutorialPartName = AddText(plate, "Name", Filling({28, 30, 28, 26}), kHeadingText.Size(36));

    StateMachine machine;
    // The card grows in half a second, creeps to 1.04 and is back at 0 by 4.95, just inside the 5
    // seconds, so it has shrunk away before the clip ends.
    machine.Add("Shown", Clip(5).Scale("", {{0, 0}, {0.5f, 1, Ease::OutBack}, {4.6f, 1.04f}, {4.95f, 0, Ease::In}}));
    card.Add<Animator>(machine);
}

/// Two bars that come in from the top and the bottom, as far as a letterbox or until they meet.
void AddCinematicBars(GamePlayController& game) {
    constexpr float kLetterbox = 0.17f;
    // Share of the height for each bar: twice 0.51 is 1.02, so the shut bars overlap a little and
    // leave no slit.
    constexpr float kShut = 0.51f;
    Object& screen = AddScreen(game.object(), "Cinematic", CanvasOrder::kCinematic);
    screen.SetActive(false);
    game.cinematicObject = screen;
    HideHudUnder(game, screen);

    StateMachine machine;
    machine.Add("Clear");
    machine.Add("Cinematic", Clip(0.7f).Float("Cover", {{0, 0}, {0.7f, kLetterbox}}));
    // The three clips take up the cover where the one before ends: 0 to 0.17, 0.17 to 0.51, then
    // 0.51 down to 0. Triggered out of turn, a clip would make the bars jump, as the fade between
    // states is 0.
    machine.Add("Close", Clip(0.8f).Float("Cover", {{0, kLetterbox}, {0.8f, kShut}}));
    machine.Add("Open", Clip(6).Float("Cover", {{0.4f, kShut}, {2.2f, kLetterbox}, {5, kLetterbox}, {5.8f, 0}}));
    for (const char* state : {"Cinematic", "Close", "Open"}) machine.FromAny(state).On(state).Fade(0);

    const auto addBar = [&screen](std::string name) {
        Image& bar = AddImage(screen, std::move(name), {.anchorMax = Pin::kBottomRight}, {}, kNight);
        bar.solid = bar.blocksPointer = true;
        return &Element::Of(bar.object());
    };
    // Anchors size the bars in proportion to the screen: at a cover of 0.17 the top one spans 0.83
    // to 1 of the height and the bottom one 0 to 0.17. The captured pointers are to children of
    // the very screen that carries the animator.
    screen.Add<Animator>(machine).BindFloat("Cover", [top = addBar("Top"), bottom = addBar("Bottom")](float cover) {
        top->SetPlacement({.anchorMin = {0, 1 - cover}});
        bottom->SetPlacement({.anchorMax = {1, cover}});
    });
}

Object& AddTapPrompt(Object& screen) {
    Object& prompt = AddPanel(screen, "TouchTheScreen", Pinned(Pin::kBottom, {0, 20}, {340, 44}), Surface::Shade);
    prompt.SetActive(false);
    prompt.Add<IdleMotion>(IdleMotion::Kind::Pulse);
    AddIcon(prompt, "finger", Pinned(Pin::kLeft, {10, 0}, {34, 34}));
    AddLabel(prompt, "hint.tap", Filling({50, 4, 12, 4}), kLabelText.Size(21).OneLine());
    return prompt;
}

/// A thumb that pushes the stick round.
Object& AddMoveHint(Object& screen) {
    Object& hint = AddElement(screen, "MoveHint", Pinned(Pin::kBottom, {0, 130}, {150, 150}));
    hint.SetActive(false);
    hint.Add<PopIn>(0.4f);
    AddImage(hint, "Base", Filling(), DiscSprite(), palette::kInk.WithAlpha(0.35f));
    AddImage(hint, "Rim", Filling(), RingSprite(), kWhite.WithAlpha(0.8f));
    // The hand is a child of the knob, so the clip below needs to move the knob alone to carry
    // both.
    AddHand(AddImage(hint, "Knob", Sized(62, 62), DiscSprite()).object());
    Object& caption = AddPanel(hint, "Caption", Centered(Pin::kTop, {0, 42}, {330, 48}), Surface::Shade);
    AddLabel(caption, "hint.move", Filling({12, 4}), kLabelText.OneLine());

    StateMachine machine;
    // Up, over to the right, across to the left and back to the middle by 2.2 seconds, which
    // leaves a rest of 0.2 before the loop starts again.
    machine.Add("Drag", Clip(2.4f).Loop().Position(
                            "Knob", {{0, {}}, {0.5f, {0, 50, 0}}, {1, {46, 18, 0}}, {1.7f, {-46, 18, 0}}, {2.2f, {}}}));
    hint.Add<Animator>(machine).realTime = true;
    return hint;
}

void AddSpotlight(TutorialScript& tutorial, Object& hints) {
    // Under the heads-up display, so that what is spared stays bright.
    Object& screen = AddScreen(tutorial.object(), "Spotlight", CanvasOrder::kHud - 2);
    FadeToBlackScript& spotlight = screen.Add<FadeToBlackScript>();
    tutorial.fadeToBlackScript = spotlight;
    spotlight.blackOverlay = AddImage(screen, "Overlay", Filling(), {}, kNight);
    spotlight.blackOverlay->solid = spotlight.blackOverlay->blocksPointer = true;
    spotlight.blackOverlay->object().SetActive(false);

    Image& shield = AddImage(hints, "TapShield", Filling());
    shield.blocksPointer = true;
    shield.object().SetActive(false);
    tutorial.tapShield = shield.object();
    tutorial.gamePlayController->fingerPoint = AddFinger(hints, "FingerPoint");
    tutorial.arrow = AddFinger(hints, "PointingHand");
}

}  // namespace

void AddTutorialWindows(TutorialScript& tutorial) {
    GamePlayController& game = *tutorial.gamePlayController;
    AddTaskPanel(tutorial);
    AddDialogPanel(game);
    AddCinematicBars(game);
    AddChapterTitle(game);

    Object& hints = AddScreen(tutorial.object(), "Hints", CanvasOrder::kTutorial);
    game.touchTheScreen = AddTapPrompt(hints);
    game.moveHint = AddMoveHint(hints);
    AddSpotlight(tutorial, hints);

    game.uiObjects = tutorial.object().Add<UIObjects>();
    // Looked up once by object name, so these four must exist by now under the game's object, and
    // a new name where one is built has to be matched here.
    for (const char* name : {"Inventory_Button", "Experience", "Perks_Button", "Equipment"}) {
        game.uiObjects->uiObjects.push_back({game.object().FindDescendant(name)});
    }
}

}  // namespace tide
