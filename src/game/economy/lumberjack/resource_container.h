#pragma once

#include <string>
#include <vector>

#include "engine/scene/prefab.h"
#include "game/core/data/enums.h"

namespace tide {

class LumberJack;
class ResourceScript;
class Text;

/// A pile that its own worker fills and the player empties.
class ResourceContainer : public Component {
public:
    ResourceType containerType = ResourceType::Wood;
    int capacity = 0;
    int collectedResource = 0;
    Ref<Text> collectedResourceText;
    std::vector<Ref<Object>> pile;  ///< Shown in step with how full it is.
    bool collecting = false;        ///< Its goods are flying to the player.

    std::vector<Ref<ResourceScript>> resources;  ///< The trees that the worker may chop.
    Ref<Object> waitingTransform;                ///< Where he starts, and waits while the container is full.
    Prefab resourceCollector;
    Ref<LumberJack> collectorScript;

    bool HasRoom() const { return collectedResource < capacity; }
    bool CanBeCollected() const;
    std::string AmountText() const;

private:
    void OnStart() override;
    Routine ShowAmount();
};

}  // namespace tide
