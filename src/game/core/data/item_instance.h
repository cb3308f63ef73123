#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"

namespace tide {

class Fields;
class GamePlayController;
class Object;
struct ItemData_Scriptable;
struct ItemInstance;

/// The inventory, the player's slots and a ship's cannon slots all hold the same item.
using ItemPtr = std::shared_ptr<ItemInstance>;

/// A random identifier in the usual 36-character form, unlike any from another run.
std::string NewUniqueID();

/// One item that is owned. A default one has no definition, and stands for an empty slot in a saved file.
struct ItemInstance {
    std::string uniqueID;
    ItemData_Scriptable* baseItemData = nullptr;  ///< Null after loading, until it is linked again by its id.
    std::string baseItemDataID;
    bool isNew = false;
    int durability = 0;
    int damageBonus = 0;
    int armorBonus = 0;
    int healthBonus = 0;
    int level = 0;
    int experience = 0;
    int experienceToLevel = 0;
    bool isEquipped = false;
    int accuracy = 0;
    float nextFireTime = 0;
    Ref<Object> itemModel;

    ItemInstance() = default;
    explicit ItemInstance(ItemData_Scriptable& definition);

    static ItemPtr CreateFromCraft(ItemData_Scriptable& definition);
    /// A used item: partly worn, with a random bonus.
    static ItemPtr CreateFromLoot(ItemData_Scriptable& definition);
    /// Another item like this one, without its experience.
    ItemPtr Clone() const;

    void GainExperience(int amount);
    void EnsureBaseItemData(const GamePlayController& controller);
    /// Takes the child of `weaponParent` that is named like the item as its model.
    void AutoAssignItemModel(Object* weaponParent);

    void Describe(Fields& fields);
};

}  // namespace tide
