/*
 * Keeps the books of a tour: it starts legs, names pictures and gathers faults. Stop, Open and the
 * player's own shots all end in Inspect, which pictures and proofreads the screen at each size and
 * notes the windows. Faults and windows pile up over all legs, so the two Expect methods belong
 * after the last one.
 */
#include "tests/play/tour/tour.h"

#include <filesystem>
#include <utility>

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "game/core/save/save_system.h"
#include "tests/play/autoplayer.h"
#include "tests/play/skills/travel.h"
#include "tests/play/tour/proofreading.h"
#include "tests/support/prepared_save.h"

namespace tide {

Tour::Tour(Autoplayer& player, std::vector<glm::ivec2> screenSizes)
    : player(player), screenSizes_(std::move(screenSizes)) {
    // The hook holds `this`, so the tour must stay in place while it is set. The destructor clears
    // it, and the player has to outlive the tour.
    player.onShot = [this](std::string_view name) { Inspect(name); };
}

Tour::~Tour() {
    player.onShot = nullptr;
}

void Tour::Speak(std::string language) {
    player.Device().language = std::move(language);
}

void Tour::Continue(std::string leg) {
    leg_ = std::move(leg);
    stops_ = 0;
}

void Tour::Begin(std::string leg) {
    Continue(std::move(leg));
    player.Restart();
    SaveSystem::DeleteAllData();
    std::filesystem::remove(player.DataFolder() / "DailyRewardData.json");
}

// The save has to be written after the wipe, or it would be deleted, and before Launch, which
// loads it.
void Tour::Begin(std::string leg, const PreparedSave& save) {
    Begin(std::move(leg));
    save.Write();
    player.Launch();
    AwaitArrival(player);
}

void Tour::Stop(std::string_view name) {
    player.Wait(0.6f);
    Inspect(name);
}

void Tour::Open(std::string_view path, std::string_view name) {
    player.Tap(path);
    Stop(name);
}

void Tour::Inspect(std::string_view name) {
    player.LiftFinger();
    NoteWindows();
    ++stops_;
    // Remembered so that play goes on at the size it had; the frame run after restoring it lays
    // the screen out again.
    const glm::ivec2 usualSize(Input::ScreenSize());
    for (const glm::ivec2& size : screenSizes_) {
        player.Device().GetDisplay().Resize(size);
        player.RunFrames();
        // The third stop of the bag leg at 1280x720 gives the language followed by
        // "-1280x720-bag-03-drop". All sizes of one stop share its number.
        const std::string picture =
            fmt::format("{}-{}x{}-{}-{:02}-{}", player.Device().language, size.x, size.y, leg_, stops_, name);
        player.SavePicture(picture);
        for (std::string& fault : ProofreadScreen()) faults_.emplace(std::move(fault), picture);
    }
    player.Device().GetDisplay().Resize(usualSize);
    player.RunFrames();
}

void Tour::NoteWindows() {
    if (Scenes::Active().name == "Workshop") return;
    for (const Canvas* canvas : FindAll<Canvas>(Among::All)) {
        const Object& window = canvas->object();
        // A window is known by a ribbon on its panel or by a backdrop; other canvases are not
        // counted. It is noted even while closed, so that ExpectEveryWindowSeen can name those
        // never found open.
        if (!window.FindChild("Panel/Ribbon") && !window.FindChild("Backdrop")) continue;
        windows_.insert(window.Name());
        if (window.IsActive()) seenWindows_.insert(window.Name());
    }
}

void Tour::ExpectNoFaults() const {
    std::string report;
    for (const auto& [fault, picture] : faults_) report += fmt::format("\n  {}: {}", picture, fault);
    player.Expect(report.empty(), "every text to read well, but:" + report);
}

void Tour::ExpectEveryWindowSeen() const {
    std::string missed;
    for (const std::string& window : windows_) {
        if (!seenWindows_.contains(window)) missed += " " + window;
    }
    player.Expect(missed.empty(), "the tour to open every window, but it missed" + missed);
}

}  // namespace tide
