#pragma once

#include "engine/scene/component.h"

namespace tide {

class GamePlayController;

/// For developers: the key I writes the player's items to the log.
class InventoryDebugTool : public Component {
public:
    Ref<GamePlayController> gamePlayController;

private:
    void OnFrame() override;
};

}  // namespace tide
