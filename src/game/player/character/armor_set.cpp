/*
 * Hides every armor mesh, then shows the one asked for by name or a default one by position.
 */
#include "game/player/character/armor_set.h"

#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "game/player/character/player.h"

namespace tide {

void ArmorSet::SetArmor(std::string_view armorName) {
    HideAll();
    for (SkinnedMeshRenderer* armor : armors) {
        // When no name matches, everything stays hidden and currentArmorGo keeps its value.
        if (armor->object().Name() != armorName) continue;
        armor->object().SetActive(true);
        if (player) player->currentArmorGo = armor;
    }
}

void ArmorSet::SetArmor() {
    // Counted from 0, so this is the third entry; a shorter list shows nothing.
    constexpr std::size_t kUsualArmor = 2;
    HideAll();
    if (kUsualArmor < armors.size()) armors[kUsualArmor]->object().SetActive(true);
}

void ArmorSet::HideAll() {
    for (SkinnedMeshRenderer* armor : armors) armor->object().SetActive(false);
}

}  // namespace tide
