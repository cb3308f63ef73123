#pragma once

namespace tide {

/// The apple trees and the hiding bush, which are open to the player from the start.
void PlaceBeachNodes();

}  // namespace tide
