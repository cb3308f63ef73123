#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/result.h"

namespace tide {

using Path = std::filesystem::path;

/// No save or data file comes near this size; a larger one is refused rather than read.
inline constexpr size_t kMaxTextFileBytes = 4 << 20;

bool FileExists(const Path& path);

/// The whole of a regular file.
Result<std::string> ReadFile(const Path& path, size_t maxBytes = kMaxTextFileBytes);

/// Replaces a file whole, by writing beside it and renaming: whatever goes wrong, the old file is kept.
Status WriteFile(const Path& path, std::string_view contents);

/// Creates a folder and any that are missing above it.
Status CreateFolder(const Path& path);

/// Renames a damaged file to its name with ".bad" appended (".2.bad" and so on when that is taken), so that it can
/// still be recovered by hand, and logs an error that names it and gives `reason`.
void SetAside(const Path& path, std::string_view reason);

/// Whether `name` stays inside any folder that it is joined to. Check every name that comes from a file.
bool IsSafeFileName(std::string_view name);

}  // namespace tide
