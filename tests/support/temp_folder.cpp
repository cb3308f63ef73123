/*
 * Creates a uniquely named folder under the system's temporary directory and deletes it when the
 * object goes.
 */
#include "tests/support/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace tide {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tidehold-XXXXXX";
    // Replaces the X's in place, so `pattern` then holds the real path.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // A destructor must not throw, so a failed removal is ignored.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace tide
