#include "tests/play/scenario.h"

namespace tide {

// Starts on whatever the data folder holds, damaged files too, and does nothing.
SCENARIO(launch) {
    player.AllowError(".bad");
    player.Launch();
    player.Wait(10);
    player.Shot("launch");
}

}  // namespace tide
