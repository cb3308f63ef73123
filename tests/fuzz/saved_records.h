#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tide {

/// One kind of record that the game reads from its data folder.
struct SavedRecord {
    std::string_view pathPart;  ///< Tells its files from the others.
    /// The text that the game would write after reading `text`; none when it refuses that.
    std::optional<std::string> (*rewrite)(std::string_view text);
};

std::span<const SavedRecord> SavedRecords();
/// Null for a file that holds none of them.
const SavedRecord* RecordIn(std::string_view path);

/// Ends the run as a finding.
[[noreturn]] void Report(std::string_view finding, std::string_view details);

}  // namespace tide
