/*
 * Walks the beach through a day and a night, then turns music and sound off, changes the language
 * and launches again to see all three kept. The walk is both the way to pass time and the source
 * of footsteps, so the same route shows first that steps are heard and later that they aren't.
 */
#include "content/scenes/home/home_layout.h"
#include "engine/render/light.h"
#include "engine/ui/button.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/localization/localization_manager.h"
#include "game/core/sound/sound_manager.h"
#include "tests/play/scenario.h"
#include "tests/support/prepared_save.h"

namespace tide {
namespace {

void WalkTheShore(Autoplayer& player) {
    for (const Vec3& place : {home::kPlayerShip.zone, home::kPlayerStand, home::kLanding, home::kStart}) {
        player.WalkTo(place);
        player.Expect(player.DistanceTo(place) < 1.5f, "the whole beach can be walked on");
    }
}

// Repeats whole rounds of the shore, with a limit of 300, until the condition holds.
void WalkUntil(Autoplayer& player, std::string_view what, const Autoplayer::Condition& done) {
    player.KeepOn(
        what, done, [&player] { WalkTheShore(player); }, 300);
}

void ChangeSettings(Autoplayer& player) {
    player.Tap("Settings_Button");
    // From the first language two taps reach Uzbek, the last. One step back then leaves Russian,
    // which the check after the restart expects.
    for (int tap = 0; tap < 2; ++tap) player.Tap("NextLanguage");
    player.Wait(0.1f);
    player.Expect(LocalizationManager::Instance()->CurrentLanguage() == kUzbek && !player.CanTap("NextLanguage"),
                  "the list stops at its last language");
    player.Tap("PreviousLanguage");
    player.Tap("SettingsWindow/Music");
    player.Tap("SettingsWindow/Sound");
    player.Shot("settings");
    player.Tap("SettingsWindow/Close");
}

}  // namespace

// A stroll from noon to the next morning, and settings that outlast a restart.
SCENARIO(walk) {
    const RecordingAudio& audio = player.Device().GetAudio();
    PreparedSave{}.Write();
    player.Launch();
    WalkTheShore(player);
    player.Shot("day");
    player.Expect(audio.TimesPlayed("footStep") > 10, "footsteps are heard");
    player.Expect(!audio.LoopName().empty() && audio.LoopVolume() > 0, "music plays");

    WalkUntil(player, "the night", [] { return Atmosphere::Current()->night > 0.9f; });
    player.Shot("night");
    // Has to come after the night, since by day the low value could be met at once.
    WalkUntil(player, "the morning", [] { return Atmosphere::Current()->night < 0.1f; });
    player.Shot("morning");

    ChangeSettings(player);
    player.Launch();
    // The recorder belongs to the device and goes on counting across launches, so silence means no
    // increase from here, not zero.
    const int footsteps = audio.TimesPlayed("footStep");
    WalkTheShore(player);
    player.Expect(audio.TimesPlayed("footStep") == footsteps && audio.LoopVolume() == 0, "the game stays silent");

    player.Tap("Settings_Button");
    player.Wait(0.5f);
    player.Shot("settings-kept");
    const SoundManager& sound = *GamePlayController::Find()->soundManager;
    player.Expect(!sound.musicCheckMark->IsOn() && !sound.soundCheckMark->IsOn(), "both switches are still off");
    player.Expect(LocalizationManager::Instance()->CurrentLanguage() == kRussian, "the language is kept");
}

}  // namespace tide
