#include "game/core/save/save_system.h"
#include "tests/play/scenario.h"

namespace tide {

// Starts on whatever the data folder holds, damaged files too, and does nothing.
SCENARIO(launch) {
    player.AllowError(".bad");
    // A saved inventory may be readable and still hold nothing that can be worn.
    if (FileExists(*SaveSystem::PathOf(save_files::kInventory))) {
        player.AllowError("ARMOR BASE ITEM IS NULL");
        player.AllowError("NOWEAPON");
    }
    player.Launch();
    player.Wait(10);
    player.Shot("launch");
}

}  // namespace tide
