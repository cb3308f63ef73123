/*
 * Brings the screen back to a state in which the hero can act. IsClear decides whether that is
 * reached, and the tidying step in TidyUp makes at most one kind of answer per pass, so each is
 * chosen from what is showing then. Popups that came up by themselves are answered before talk,
 * and ordinary windows are closed last. IsSomethingUp also serves other skills as a sign to break
 * off a move.
 */
#include "tests/play/skills/tidying.h"

#include <algorithm>
#include <span>

#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "game/core/scenes/loading_screen.h"
#include "game/core/scenes/scenes_controller.h"
#include "game/player/character/player.h"
#include "game/quests/guidance/mission_pointer_ui.h"
#include "game/quests/rewards/reward_ui_controller.h"
#include "game/quests/tutorial/tutorial_widgets.h"
#include "tests/play/autoplayer.h"
#include "tests/play/game.h"
#include "tests/play/skills/fighting.h"

namespace tide {
namespace {

constexpr const char* kPopupButtons[] = {"ClaimCraftedItem",
                                         "ClaimScroll",
                                         "TaskCompletedPanel/Claim",
                                         "IslandClearedPanel/Continue",
                                         "WorldPassedPanel/Claim",
                                         "WorldFailedPanel/Claim",
                                         "GoToBase"};
constexpr const char* kCloseButtons[] = {"Close", "InventoryClose", "PerksButton_Back", "CannonFitting/Save"};

bool TapAny(Autoplayer& player, std::span<const char* const> paths) {
    // The order of the array is the order of preference, as the first button that can be tapped is
    // taken.
    const auto path = std::ranges::find_if(paths, [&player](const char* button) { return player.CanTap(button); });
    if (path == paths.end()) return false;
    // Another popup may cover it before it has come to rest.
    player.Attempt([&] { player.Tap(*path); }, [&] { return !player.CanTap(*path); });
    return true;
}

bool IsInLesson() {
    return Game().tutorialUiGO->IsActive();
}

bool IsClear(const Autoplayer& player) {
    const GamePlayController& game = Game();
    if (game.scenesController->loadingScreen->object().IsActive() || IsSomethingUp(player)) return false;
    // During a lesson an open window or a hero without control is expected, so neither counts
    // against a clear screen.
    if (IsInLesson()) return true;
    if (std::ranges::any_of(kCloseButtons, [&player](const char* button) { return player.IsShown(button); }))
        return false;
    // In a sea battle the hero is not the one who is steered, so his control is not asked for.
    return game.currentScene == CurrentScene::SeaBattle || game.player->control();
}

}  // namespace

bool IsSomethingUp(const Autoplayer& player) {
    const GamePlayController& game = Game();
    // Death counts at once, before any window has opened to report it.
    if (!game.player->alive) return true;
    // With no modal window open none of the panels below can matter, so they are not looked up.
    if (MissionPointerUI::ModalWindowsOpen() == 0) return false;
    return game.dialogPanelScript->object().IsActive() || game.seaBattleWin->claimButton->object().IsActive() ||
           std::ranges::any_of(kPopupButtons, [&player](const char* button) { return player.IsShown(button); });
}

void TidyUp(Autoplayer& player) {
    const auto tidy = [&player] {
        // Returns after one success, because a tap may change what is on the screen.
        if (DismissFightPopups(player) || TapAny(player, kPopupButtons)) return;
        if (Game().touchTheScreen->IsActive()) {
            player.Shot("talk");
            return player.TapAt(Camera::ScreenSize() / 2.0f);
        }
        // A lesson may need the very window that this would close.
        if (!IsInLesson()) TapAny(player, kCloseButtons);
    };
    // What waits for a clear screen comes up a frame after it has cleared.
    do {
        // Clearing is followed by a short wait and a second look; if something new has come up by
        // then, the whole round starts again.
        player.KeepOn(
            "a clear screen", [&] { return IsClear(player); }, tidy);
        player.Wait(0.1f);
    } while (!IsClear(player));
}

}  // namespace tide
