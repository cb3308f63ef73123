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

/// What is kept of the file that a write replaces.
enum class Kept { Nothing, Previous };

/// Replaces a file whole, by writing beside it and renaming: whatever goes wrong, the old file is kept. With
/// `Kept::Previous`, the file that it replaces stays as `PreviousOf(path)`, for when the new one comes to harm.
Status WriteFile(const Path& path, std::string_view contents, Kept kept = Kept::Nothing);

/// Where the version of a file before its latest write is kept.
Path PreviousOf(const Path& path);

/// Puts the previous version of a file that has been set aside in its place.
Status RestorePrevious(const Path& path);

/// Creates a folder and any that are missing above it.
Status CreateFolder(const Path& path);

/// Renames a damaged file to its name with ".bad" appended (".2.bad" and so on when that is taken), so that it can
/// still be recovered by hand, and logs an error that names it and gives `reason`.
void SetAside(const Path& path, std::string_view reason);

/// Whether `name` stays inside any folder that it is joined to. Check every name that comes from a file.
bool IsSafeFileName(std::string_view name);

}  // namespace tide
