#pragma once

namespace tide {

/// The sun, the moon and the air over the home island, with the clock that moves them.
void BuildHomeSky();

}  // namespace tide
