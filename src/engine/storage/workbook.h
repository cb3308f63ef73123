#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

namespace tide {

/// The texts of a sheet's cells, by row and then column. All rows are equally long; a gap is an empty text.
using Sheet = std::vector<std::vector<std::string>>;

/// Reads the first sheet from the bytes of an .xlsx workbook. A number gives its digits as they are stored.
/// Fails on a file that is cut off, is no workbook, or would unpack to an unreasonable size.
Result<Sheet> ReadFirstSheet(std::string_view workbookBytes);

}  // namespace tide
