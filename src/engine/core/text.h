#pragma once

// Letter case here is that of ASCII, which is all that names and keys use; other bytes pass through unchanged.

#include <string>
#include <string_view>

namespace tide {

std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
/// Without the white space at either end.
std::string_view Trimmed(std::string_view text);
bool Contains(std::string_view text, std::string_view part);

}  // namespace tide
