// The spotlight, the interface lessons, the mission pointer and the camera peek.

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/ui/button.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "game/player/character/player.h"
#include "game/quests/guidance/mission_panel_camera_peek.h"
#include "game/quests/guidance/mission_pointer_ui.h"
#include "game/quests/tutorial/fade_to_black_script.h"
#include "game/quests/tutorial/tutorial_script.h"
#include "game/quests/tutorial/window_watch.h"
#include "tests/support/test_game.h"

namespace tide {
namespace {

using enum UITutorialStepType;

// Shares one game per test and counts finished lessons. The count starts after a second of play,
// once the game has settled.
class Guidance : public testing::Test {
protected:
    Guidance() {
        game.RunSeconds(1);
        Tutorial().OnUITutorialCompleted.Subscribe(&game, [this] { ++lessonsCompleted; });
    }

    TutorialScript& Tutorial() { return *game->tutorialScript; }

    // Sends a real press and release at the centre of the element, so whatever lies on top there
    // gets the tap. Each half is followed by a quarter second, so a tap takes half a second in
    // all.
    void Tap(std::string_view name) {
        const Vec2 pixel = Element::Of(*FindNamed(name)).ScreenRect().Center();
        for (const auto kind : {InputEvent::Kind::PointerDown, InputEvent::Kind::PointerUp}) {
            game.Device().Send({kind, pixel});
            game.RunSeconds(0.25f);
        }
    }

    TestGame game{PreparedSave{}};
    int lessonsCompleted = 0;
};

TEST(Spotlight, SparesItsTargetsAndUndoesOnlyWhatItDid) {
    TestEngine engine;
    Object& root = Object::Create("Screen");
    const auto addButton = [](Object& parent) -> Object& {
        Object& button = parent.AddChild("Button");
        button.Add<Image>();
        button.Add<Button>();
        return button;
    };
    Object& target = addButton(root);
    Object& inside = addButton(target.AddChild("Row"));
    // Each button stands for one case: one that fades, one locked beforehand, one recoloured while
    // faded and one destroyed while faded.
    Object &other = addButton(root), &locked = addButton(root), &repainted = addButton(root), &doomed = addButton(root);
    locked.Get<Button>()->interactable = false;
    FadeToBlackScript& spotlight = root.Add<FadeToBlackScript>();

    spotlight.FadeExcept(&target);
    // The second call must not dim again, which would give 0.09 instead of 0.3, nor take the faded
    // look for the original one.
    spotlight.FadeExcept(&target);
    EXPECT_EQ(inside.Get<Image>()->color, kWhite);
    EXPECT_TRUE(inside.Get<Button>()->interactable);
    EXPECT_EQ(other.Get<Image>()->color, kWhite.Shade(0.3f));
    EXPECT_FALSE(other.Get<Button>()->interactable);

    // A colour that somebody else set during the fade belongs to them, so the restore must leave
    // it black.
    repainted.Get<Image>()->color = kBlack;
    Destroy(doomed);
    engine.RunFrames();
    spotlight.RestoreUI();
    EXPECT_EQ(other.Get<Image>()->color, kWhite);
    EXPECT_TRUE(other.Get<Button>()->interactable);
    // This button was locked before the fade, so the restore must not unlock it.
    EXPECT_FALSE(locked.Get<Button>()->interactable);
    EXPECT_EQ(repainted.Get<Image>()->color, kBlack);
}

TEST_F(Guidance, ALessonWaitsForEachStepInTurnEvenWhilePaused) {
    bool delayEnded = false;
    // The first step waits for a tap on its button. The second lists window names divided by bars,
    // and neither the blank entry nor the one that does not exist may keep Equipment from being
    // found.
    Tutorial().RunUITutorialQuest(
        "Bag", {{.hintLocalizationKey = "7", .uiObjectName = "Inventory_Button"},
                {.stepType = WaitWindowOpenedByName, .windowObjectName = " | Nowhere | Equipment"},
                {.stepType = DelaySeconds, .delay = 1, .onStepComplete = {[&] { delayEnded = true; }}},
                {.stepType = WaitWindowClosedByName, .windowObjectName = "Equipment"}});
    game.RunSeconds(0.5f);
    // The spotlight is on the inventory button, so a tap elsewhere must not open anything.
    Tap("Perks_Button");
    EXPECT_FALSE(game->perksPanel->IsActive());

    Tap("Inventory_Button");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(delayEnded);
    // Game time stands still at scale 0, yet the delay of one second has to end, so it cannot
    // depend on scaled time.
    game.RunSeconds(2);
    EXPECT_TRUE(delayEnded && game->tutorialUiGO->IsActive());
    EXPECT_EQ(lessonsCompleted, 0);

    Tap("InventoryClose");
    EXPECT_EQ(lessonsCompleted, 1);
    EXPECT_FALSE(game->tutorialUiGO->IsActive());
}

TEST_F(Guidance, ALessonSkipsWhatIsHiddenOrMissing) {
    EXPECT_FALSE(Tutorial().RunUITutorialQuest("Empty", {}).IsRunning());
    // The steps name a button that is hidden, a window that does not exist and a target that is
    // nowhere. None of them may block the lesson for good.
    Tutorial().RunUITutorialQuest("Gaps", {{.uiObjectName = "InventoryClose"},
                                           {.stepType = WaitWindowClosedByName, .windowObjectName = "Nowhere"},
                                           {.uiObjectName = "Nothing", .uiObjectPath = "Nowhere"}});
    Tutorial().Start(WaitWindowOpened("Nowhere", 1));
    Tutorial().Start(WaitWindowOpened("Equipment", 1));
    // The lesson must end between 4.5 and 5.5 seconds after it began, so missing targets are
    // waited for before they are given up.
    game.RunSeconds(4.5f);
    EXPECT_EQ(lessonsCompleted, 0);
    game.RunSeconds(1);
    EXPECT_EQ(lessonsCompleted, 1);
    EXPECT_TRUE(game.Logged("Target not found after wait: Nothing / Nowhere"));
    EXPECT_TRUE(game.Logged("Timeout resolving window 'Nowhere'"));
    EXPECT_TRUE(game.Logged("Timeout waiting window 'Equipment' to open"));
}

TEST_F(Guidance, AWindowThatCoversTheSpotlightCanStillBeClosed) {
    Tutorial().RunUITutorialQuest("Bag", {{.uiObjectName = "Inventory_Button"}});
    game.RunSeconds(0.5f);
    game->perksPanel->SetActive(true);
    game.RunSeconds(0.5f);
    // While another window covers the target, both hints are hidden. They return once it closes,
    // and the lesson can still be finished.
    EXPECT_FALSE(game->fingerPoint->IsActive() || Tutorial().arrow->IsActive());
    Tap("PerksButton_Back");
    EXPECT_TRUE(game->fingerPoint->IsActive());
    Tap("Inventory_Button");
    EXPECT_EQ(lessonsCompleted, 1);
}

TEST_F(Guidance, ThePointerStaysOnTheScreenAndHidesUnderAWindow) {
    Object& marker = *game->missionPointerUI->visualRoot;
    Object& goal = Object::Create("Goal");
    game->StartMission(&goal, Sprite("star"));
    // Moves the goal to an offset from the hero and returns the marker's centre as a fraction of
    // the screen, so the checks do not depend on resolution.
    const auto placeFor = [&](Vec3 fromHero) {
        goal.SetPosition(game->player->object().Position() + fromHero);
        game.RunFrames(2);
        return Element::Of(marker).ScreenRect().Center() / Camera::ScreenSize();
    };
    EXPECT_NEAR(placeFor(kUp * -1.0f).y, 0.5f, 0.02f);
    // Distant goals are held inside the screen: 40 to the right stops at 0.74 of the width and 60
    // ahead at 0.75 of the height.
    EXPECT_NEAR(placeFor(kRight * 40.0f).x, 0.74f, 0.02f);
    EXPECT_NEAR(placeFor(kForward * 60.0f).y, 0.75f, 0.02f);
    // A point behind the camera can project to the wrong side, so the marker has to stay near the
    // opposite edge at 0.21.
    EXPECT_NEAR(placeFor(kForward * -90.0f).y, 0.21f, 0.02f) << "behind the camera";

    Tap("Perks_Button");
    EXPECT_FALSE(marker.IsActive());
    Tap("PerksButton_Back");
    EXPECT_TRUE(marker.IsActive());
}

TEST_F(Guidance, ControlComesBackAfterPeeksThatOverlapOrLoseTheirPanel) {
    Object& goal = Object::Create("Goal");
    game->tutorialUiGO->SetActive(true);
    Tutorial().tutorialPeek->SetOverrideTarget(&goal);
    game.RunSeconds(0.5f);
    Tap("Magnifier");
    EXPECT_FALSE(game->player->control() || Tutorial().tutorialPeek->panelButton->interactable);

    // This second visit starts while the first still has control, so the end of one must not leave
    // the hero locked by the other.
    game->Start(MissionPanelCameraPeek::Visit(GamePlayController::Find(), goal, 2, true));
    // Hiding the panel in the middle of a peek must not lose the step that gives control back.
    game->tutorialUiGO->SetActive(false);
    game.RunSeconds(6);
    EXPECT_TRUE(game->player->control() && game->floatingJoystickPanel->IsActive());
}

}  // namespace
}  // namespace tide
