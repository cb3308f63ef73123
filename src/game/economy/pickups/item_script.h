#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/floating_text.h"

namespace tide {

enum class ItemType { Resource, Weapon, Elixir, Armor };

/// Marks loose loot, a tool or an experience orb, which whoever touches it collects.
class ItemScript : public Component {
public:
    Ref<Collider> boxCollider;  ///< The sphere that collectors touch.
    FloatingText numbersPro;
    Ref<Object> parent;  ///< Destroyed with the drop.
    ItemType itemType = ItemType::Resource;
    std::string itemName;
    int experience = 0;
    int count = 0;
    bool collected = false;

    /// For a collector: marks the drop as taken, and stills it so that it can be carried off.
    void MarkCollected();
    void DestroyItem();
    /// Keeps a fresh drop from being taken for a second.
    Routine ColliderSwitch();
    void StartColliderSwitch() { Start(ColliderSwitch()); }
};

}  // namespace tide
