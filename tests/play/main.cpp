/*
 * Plays one named scenario from the command line and reports how it went. Play looks up the
 * scenario, prepares the folders and the player, runs it, quits the game and then checks the log.
 * The exit code is 0 for a pass, 1 when Play catches a Stuck exception, and 2 for other errors,
 * such as an unknown scenario or a bad screen size.
 */
#include <chrono>
#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/launch.h"
#include "engine/platform/data_folder.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "tests/play/scenario.h"

namespace tide {
namespace {

struct PlaytestOptions {
    std::string scenario;
    std::string dataDir;
    std::string shots;
    std::string size = "540x960";
    std::uint64_t seed = 1;
    bool verbose = false;
    bool list = false;
};

// An empty name stays an empty path, which for screenshots means that none are saved. A folder
// that cannot be prepared ends the program with code 2.
std::filesystem::path FolderOrNone(const std::string& folder) {
    if (folder.empty()) return {};
    const Result<std::filesystem::path> prepared = PrepareDataFolder(folder);
    if (!prepared) throw std::runtime_error(prepared.Error());
    return *prepared;
}

std::string Whereabouts() {
    const Object* hero = FindWithTag("Player");
    // Without a hero the scene's name has to do; with one, the text reads like "GameScene at (3.0,
    // -1.5)", leaving out the height.
    if (!hero) return Scenes::Active().name;
    return fmt::format("{} at ({:.1f}, {:.1f})", Scenes::Active().name, hero->Position().x, hero->Position().z);
}

bool Play(const PlaytestOptions& options) {
    // Looked up before the player is built, so a mistyped name fails at once.
    const auto scenario = Scenarios().find(options.scenario);
    if (scenario == Scenarios().end()) {
        throw std::runtime_error(fmt::format("there is no scenario \"{}\"; --list names them", options.scenario));
    }
    const Result<glm::ivec2> size = ParseScreenSize(options.size);
    if (!size) throw std::runtime_error(size.Error());

    const auto start = std::chrono::steady_clock::now();
    Autoplayer player({FolderOrNone(options.dataDir), options.seed, !options.shots.empty(), options.verbose},
                      FolderOrNone(options.shots));
    // Has to come before the scenario, which launches the game, so that the game starts at the
    // size asked for.
    player.Device().GetDisplay().Resize(*size);
    try {
        scenario->second(player);
        player.Quit();
        // Checked after quitting, so errors logged on the way out count as well. It throws Stuck,
        // hence its place inside the try.
        player.ExpectNoErrors();
    } catch (const Stuck& stuck) {
        fmt::print("{} (seed {}) failed after {:.0f} s: {}\n", options.scenario, options.seed, player.SecondsPlayed(),
                   stuck.what());
        // False when the failure came after Quit, as with a logged error; then there is no scene
        // left to describe or picture.
        if (player.IsRunning()) {
            fmt::print("It stopped in {}.\n", Whereabouts());
            player.Shot("stuck");
        }
        return false;
    }
    const std::chrono::duration<double> real = std::chrono::steady_clock::now() - start;
    fmt::print("{} (seed {}) passed: {:.0f} s of game time in {:.1f} s of real time\n", options.scenario, options.seed,
               player.SecondsPlayed(), real.count());
    return true;
}

}  // namespace
}  // namespace tide

int main(int argc, char** argv) {
    tide::PlaytestOptions options;
    CLI::App app("Plays Tidehold without a window, as fast as it can.", "playtest");
    app.add_option("scenario", options.scenario, "What to play");
    app.add_option("--data-dir", options.dataDir, "Where saves go; a temporary folder by default")->type_name("DIR");
    app.add_option("--seed", options.seed, "One seed always gives one run")->type_name("N");
    app.add_option("--shots", options.shots, "Also draw, and save screenshots here")->type_name("DIR");
    app.add_option("--size", options.size, "The screen's size")->type_name("WxH")->capture_default_str();
    app.add_flag("--verbose", options.verbose, "Show the whole log");
    app.add_flag("--list", options.list, "Name the scenarios");
    try {
        app.parse(argc, argv);
        if (!options.list) return tide::Play(options) ? 0 : 1;
        for (const auto& [name, scenario] : tide::Scenarios()) fmt::print("{}\n", name);
        return 0;
    } catch (const CLI::Success& help) {
        // Asking for help arrives as an exception that also derives from std::exception, so it
        // must be caught before the handler below, which would report it as an error.
        return app.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return 2;
    }
}
