/*
 * Keeps the time of the last return from each kind of trip and opens the travel dialog according
 * to it. A check puts the dialog in its waiting state, asks the servers for the time and then
 * offers the trip, starts a countdown or opens the no-network panel. A return asks for the time in
 * the same way, stores it in its Trip and writes both trips to the save file.
 */
#include "game/core/travel/scenes_timer_script.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/save/save_system.h"
#include "game/core/travel/dialog_window_controller.h"
#include "game/core/travel/internet_controller.h"
#include "game/core/travel/network_time.h"

namespace tide {
namespace {

constexpr float kLookupSeconds = 3.0f;
// Rounded up to whole seconds by the request, so one server can take up to 2.
constexpr float kRequestSeconds = 1.2f;

std::string ClockText(TimeSpan span) {
    // A moment that has passed shows as zero; 3725 seconds give 01:02:05.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::max(span, TimeSpan::zero())).count();
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace

const ScenesTimerScript::TripLogLines ScenesTimerScript::kIslandLines{
    .notRecorded = "[ScenesTimer] SaveLastTimeOfIsland skipped (no time source).",
    .unreachable = "[ScenesTimer] Island check: time source unreachable.",
    .ready = "[ScenesTimer] Island ready",
    .notReady = "[ScenesTimer] Island not ready",
};

const ScenesTimerScript::TripLogLines ScenesTimerScript::kDungeonLines{
    .notRecorded = "[ScenesTimer] SaveLastTimeOfDungeon skipped (no time source).",
    .unreachable = "[ScenesTimer] Dungeon check: time source unreachable.",
    .ready = "[ScenesTimer] Dungeon ready",
    .notReady = "[ScenesTimer] Dungeon not ready",
};

void ScenesTimeData::Describe(Fields& fields) {
    fields("dungeonTime", dungeonTime);
    fields("islandTime", islandTime);
}

void ScenesTimerScript::OnStart() {
    // Asked before loading, since a failed load sets the file aside and a broken file would then
    // look like a missing one.
    const bool existed = FileExists(*SaveSystem::PathOf(save_files::kLevelsTimer));
    ScenesTimeData saved;
    if (SaveSystem::Load(save_files::kLevelsTimer, saved)) {
        // A text that does not parse counts as the default DateTime, which is also what a new trip
        // starts with.
        dungeon_.lastReturn = DateTime::FromText(saved.dungeonTime).value_or(DateTime{});
        island_.lastReturn = DateTime::FromText(saved.islandTime).value_or(DateTime{});
        return Log::Info("[ScenesTimer] Times loaded");
    }
    if (existed) Log::Warning("[ScenesTimer] Load error, reset times. The file was set aside.");
    if (SaveTimes()) Log::Info("[ScenesTimer] Created new levelsTimer.json");
}

bool ScenesTimerScript::SaveTimes() const {
    // The order is that of the fields in ScenesTimeData; both are strings, so a swap would still
    // compile.
    const ScenesTimeData times{dungeon_.lastReturn.ToText(), island_.lastReturn.ToText()};
    return SaveSystem::Save(save_files::kLevelsTimer, times);
}

Routine ScenesTimerScript::AskForTime(std::optional<DateTime>* time) {
    // `time` must stay alive until the lookup ends; the callers keep it in their own routine,
    // which awaits this one.
    return GetUtcNowFast(endpoints, kLookupSeconds, kRequestSeconds, [time](auto answer) { *time = answer; });
}

Routine ScenesTimerScript::SaveLastTimeOfIsland() {
    return RecordReturn(&island_);
}

Routine ScenesTimerScript::SaveLastTimeOfDungeon() {
    return RecordReturn(&dungeon_);
}

Routine ScenesTimerScript::RecordReturn(Trip* trip) {
    std::optional<DateTime> now;
    co_await AskForTime(&now);
    // Without a time the earlier return stands, and the cooldown goes on counting from it.
    if (!now) {
        Log::Warning("{}", trip->log.notRecorded);
        co_return;
    }
    trip->lastReturn = *now;
    SaveTimes();
}

Routine ScenesTimerScript::CheckTimerForIsland() {
    return CheckTimer(&island_, gamePlayController->sceneChange, islandTime, islandTimerText);
}

Routine ScenesTimerScript::CheckTimerForDungeon() {
    return CheckTimer(&dungeon_, gamePlayController->dungeonDialog, dungeonTime, dungeonTimerText);
}

Routine ScenesTimerScript::CheckTimer(Trip* trip, Ref<Object> dialog, TimeSpan cooldown, Ref<Text> timerText) {
    InternetController& internet = *gamePlayController->internetController;
    DialogWindowController& window = *dialog->Get<DialogWindowController>();
    dialog->SetActive(true);
    window.WaitingForRequest(true);

    const bool reachable = internet.CheckTheInternetConnection();
    std::optional<DateTime> now;
    if (reachable) co_await AskForTime(&now);
    window.WaitingForRequest(false);

    // With a return at 12:00:00 and a cooldown of three minutes, a check at 12:02:59 counts down
    // and one at 12:03:00 offers the trip.
    if (!now) {
        internet.OpenNoNetworkPanel();
        if (reachable) Log::Warning("{}", trip->log.unreachable);
    } else if (*now - trip->lastReturn >= cooldown) {
        window.SetActionDialog();
        Log::Info("{}", trip->log.ready);
    } else {
        window.SetWaitingDialog();
        // An earlier countdown goes on while the dialog is open, so two of them would write to the
        // same text.
        trip->countdown.Stop();
        trip->countdown = Start(CountDown(trip->lastReturn + cooldown, dialog, timerText));
        Log::Info("{}", trip->log.notReady);
    }
}

// Only a display: it goes by the device's clock, and the trip is offered by the next check.
Routine ScenesTimerScript::CountDown(DateTime readyAt, Ref<Object> dialog, Ref<Text> timerText) {
    // Closing the dialog ends the loop; reaching zero does not, and the text then stays at
    // 00:00:00.
    while (dialog->IsActive()) {
        timerText->text = ClockText(readyAt - DateTime::UtcNow());
        co_await WaitSeconds(1);
    }
}

}  // namespace tide
