#pragma once

#include <string>

namespace tide {

/// Looks over all that the running game counts and owns, for a negative count or an item that is in two places.
/// Describes the first fault that it finds, and is empty when there is none.
std::string FaultInHoldings();

}  // namespace tide
