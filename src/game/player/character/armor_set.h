#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace tide {

class Player;
class SkinnedMeshRenderer;

/// Dresses a figure that has a whole renderer for each armor, by showing one of them.
class ArmorSet : public Component {
public:
    std::vector<Ref<SkinnedMeshRenderer>> armors;
    Ref<Player> player;

    /// Shows the armor whose object has that name, and makes it the one that the player's hits flash.
    void SetArmor(std::string_view armorName);
    /// Shows the third.
    void SetArmor();

private:
    void HideAll();
};

}  // namespace tide
