#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/economy/data/scrolls.h"

namespace tide {

struct QuestData_Scriptable;
struct ShipData_Scriptable;

/// Does one thing when a quest ends. Where a definition is not set, it is looked for by the identifier beside it.
class QuestCompleteListener : public Component {
public:
    enum class CompleteAction {
        None,
        EquipItemFromInventory,
        EquipCannonToShip,
        InvokeTessalyEvent,
        AddShipToPlayer,
        CloseWindows,
        UnlockScroll,
    };

    /// The note that a quest has unlocked a scroll, kept beside the scroll's own file.
    struct ScrollSaveData {
        std::string itemID;
        bool unlocked = true;
        int requiredLevel = 0;
        ScrollType type = ScrollType::GunWeapon;

        void Describe(Fields& fields);
    };

    std::string questIDFilter;  ///< Empty for every quest.
    CompleteAction action = CompleteAction::InvokeTessalyEvent;

    const ItemData_Scriptable* itemToEquip = nullptr;
    std::string itemIDToEquip;

    Event<> onCompleted;

    const ItemData_Scriptable* cannonToEquip = nullptr;
    std::string cannonIDToEquip;
    int preferredSlotIndex = -1;  ///< One that the ship does not have means its first empty slot.

    ShipData_Scriptable* shipToAdd = nullptr;
    std::string shipIDToAdd;
    bool equipIfNoEquipped = true;
    bool forceEquipNewShip = false;

    std::vector<Ref<Object>> windowsToClose;
    std::vector<Scrolls_Scriptable*> scrollsToUnlock;

    /// Whether what this has done can be seen in the game: the ship is owned, the scroll's note is saved. None for
    /// what leaves nothing to tell by.
    std::optional<bool> HasDone() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleQuestCompleted(const QuestData_Scriptable& quest);

    void EquipItem() const;
    void EquipCannon() const;
    void AddShip() const;
    void CloseWindows() const;
    void UnlockScrolls() const;
};

}  // namespace tide
