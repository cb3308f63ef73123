/*
 * Settles on a data folder, creates it with its parents and proves it writable by making and
 * removing a temporary file.
 */
#include "engine/platform/data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

#include <fmt/core.h>
#include <unistd.h>

namespace tide {
namespace {

namespace fs = std::filesystem;

fs::path UserDataHome() {
    // A relative path is passed over, as it would change with the working directory.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/') return dataHome;
    const char* home = std::getenv("HOME");
    return home && *home ? fs::path(home) / ".local/share" : fs::path();
}

std::error_code TryWriting(const fs::path& folder) {
    std::string probe = folder / ".probe-XXXXXX";
    // The call writes the chosen name over the X's in `probe`, which is why the string is mutable
    // and why `unlink` finds the right file.
    const int file = mkstemp(probe.data());
    if (file < 0) return {errno, std::generic_category()};
    close(file);
    unlink(probe.c_str());
    return {};
}

}  // namespace

Result<fs::path> PrepareDataFolder(fs::path folder) {
    if (folder.empty()) {
        const fs::path home = UserDataHome();
        if (home.empty()) return Failure{"there is no home folder to keep saves in; name one with --data-dir"};
        folder = home / "tidehold";
    }
    std::error_code error;
    fs::create_directories(folder, error);
    // Creating a folder that already exists succeeds even where it is read-only, so only a real
    // write can tell.
    if (!error) error = TryWriting(folder);
    if (error) return Failure{fmt::format("cannot write to the data folder {}: {}", folder.string(), error.message())};
    return folder;
}

}  // namespace tide
