#pragma once

#include <vector>

#include "engine/scene/prefab.h"

namespace tide {

class ExperienceController;
class GamePlayController;
class ScrollsData;
struct ItemData_Scriptable;

/// Unlocks the blueprint scrolls that come with a new level, and announces them.
class ScrollsUnlockSystem : public Component {
public:
    Ref<ExperienceController> experienceController;
    ScrollsData* scrollsData = nullptr;
    Ref<Object> newLevelItemsPanel;
    Ref<Object> unlocksContainer;
    Prefab unlockItemPrefab;  ///< A row with an image "ItemSprite" and a text "ItemName".
    Ref<GamePlayController> gamePlayController;

    /// Takes only the scrolls of exactly the player's level, and saves them all.
    void CheckAndUnlockScrolls();

private:
    void Announce(const std::vector<const ItemData_Scriptable*>& items);
};

}  // namespace tide
