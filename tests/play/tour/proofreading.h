#pragma once

#include <string>
#include <vector>

namespace tide {

/// A line for each shown text that does not fit its place or the screen, is a localization key, has a blank that was
/// never filled in, or was left in English among Russian ones.
std::vector<std::string> ProofreadScreen();

}  // namespace tide
