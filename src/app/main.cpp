/*
 * Reads the command line into a set of options, opens the platform and the engine from them and
 * runs the game until it ends. Failures travel up as values and become one line on the error
 * stream and exit code 2.
 */
#include <cstdio>
#include <random>
#include <string>
#include <utility>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/launch.h"
#include "engine/engine.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/desktop_platform.h"

namespace tide {
namespace {

struct LaunchOptions {
    std::string dataDir;
    std::string scene;
    std::string size = "540x960";
    bool localTime = false;
    bool verbose = false;
};

Status Play(const LaunchOptions& options) {
    // Each step needs the one before and returns at its first failure, so a bad size is refused
    // before a data folder is prepared or a window opened.
    const Result<glm::ivec2> size = ParseScreenSize(options.size);
    if (!size) return Failure{size.Error()};
    const Result<std::filesystem::path> dataFolder = PrepareDataFolder(options.dataDir);
    if (!dataFolder) return Failure{dataFolder.Error()};
    const Result<std::unique_ptr<Platform>> platform = OpenDesktopPlatform(
        {.title = "Tidehold", .size = *size, .dataFolder = *dataFolder, .localTime = options.localTime});
    if (!platform) return Failure{platform.Error()};

    // The engine works on the platform by reference. Locals are destroyed in reverse order, so it
    // is gone before the platform closes; keep this order of declaration.
    Engine engine(**platform, {.seed = std::random_device()(), .verbose = options.verbose});
    Status launched = LaunchGame(options.scene);
    // The engine runs only after a successful launch. A failed one falls through and hands its
    // reason to the caller.
    if (launched) engine.Run();
    return launched;
}

int Refuse(std::string_view reason) {
    fmt::print(stderr, "tidehold: {}\n", reason);
    return 2;
}

}  // namespace
}  // namespace tide

int main(int argc, char** argv) {
    tide::LaunchOptions options;
    CLI::App app("Tidehold: gather, build and fight your way back to sea.", "tidehold");
    app.add_option("--data-dir", options.dataDir, "Where saves, settings and the log are kept")->type_name("DIR");
    app.add_option("--scene", options.scene, "Start in this scene, such as Intro or Workshop")->type_name("NAME");
    app.add_option("--size", options.size, "The window's size")->type_name("WxH")->capture_default_str();
    app.add_flag("--local-time", options.localTime, "Use this device's clock in place of the internet");
    app.add_flag("--verbose", options.verbose, "Show the whole log in the terminal");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also reports a request for help by throwing, with exit code 0. That goes to its
        // own printer, while real mistakes get the same wording and code as other failures.
        return error.get_exit_code() == 0 ? app.exit(error) : tide::Refuse(error.what());
    }
    const tide::Status played = tide::Play(options);
    return played ? 0 : tide::Refuse(played.Error());
}
