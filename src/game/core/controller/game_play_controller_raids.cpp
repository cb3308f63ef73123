// How a raid on an enemy island ends.

#include "engine/scene/find.h"
#include "engine/ui/text.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/game_data.h"
#include "game/core/data/tags.h"
#include "game/core/localization/localization_manager.h"
#include "game/core/save/save_controller.h"
#include "game/player/character/player.h"
#include "game/player/runs/run_panels.h"
#include "game/player/zones/portal_script.h"

namespace tide {
namespace {

constexpr float kSummaryDelay = 2;

}  // namespace

// The camera move is started without being awaited, so it runs during the summary delay. Progress
// is saved before that delay, so leaving early does not lose it.
Routine GamePlayController::WorldPassed(bool passed) {
    if (passed) {
        if (const auto* portal = FindWithTag<PortalScript>(tags::kPortal)) {
            Start(CameraTransfer_ToPoint(portal->cameraPoint, player->object()));
        }
        // Level 4 of 5 becomes 5 and is saved; at 5 of 5 nothing changes.
        if (gameData->currentWorldLevel < gameData->maxWorldLevel) {
            ++gameData->currentWorldLevel;
            saveController->SaveGameData();
        }
    }
    co_await WaitSeconds(kSummaryDelay);
    auto& summary = *worldPassedPanel->Get<WorldPassedScript>();
    // The result and its text are filled in before activation, so the panel never appears with
    // those of an earlier raid.
    summary.passed = passed;
    summary.passedText->text = Localized(passed ? "raid.passed" : "raid.failed");
    worldPassedPanel->SetActive(true);
}

Routine GamePlayController::WorldFailed() {
    co_await WaitSeconds(kSummaryDelay);
    // This separate panel carries a WorldPassedScript too, and it is told of the defeat before it
    // is shown.
    worldFailedPanel->Get<WorldPassedScript>()->passed = false;
    worldFailedPanel->SetActive(true);
}

}  // namespace tide
