#pragma once

#include <string>
#include <vector>

#include "engine/scene/prefab.h"

namespace tide {

class Text;
struct Bridge;
struct Building;

/// The older kind of buy zone, with four fixed counters. Nothing pays into it but code that raises the counters.
class BuyZoneScript : public Component {
public:
    enum class BuyZoneType { Structure, Bridge };

    BuyZoneType type = BuyZoneType::Structure;
    std::string buildingID;                        ///< Of a structure's record.
    int bridgeID = 0;                              ///< Of a bridge's.
    std::vector<Ref<Object>> referenceGameObject;  ///< What it sells.
    Prefab ps;                                     ///< The effect of a purchase.

    // The counters, of which a bridge uses the first two. Their widgets may be missing.
    Ref<Object> woodParent, ironParent, boardParent, moneyParent;
    Ref<Text> wood_Text, iron_Text, board_Text, money_Text;
    int woodCount = 0, ironCount = 0, boardCount = 0, moneyCount = 0;
    int woodRecieved = 0, ironRecieved = 0, boardRecieved = 0, moneyRecieved = 0;

    /// Fills the counters from the record, and gives way to what it sells when that is bought.
    void CheckMaterials();
    /// Refreshes the counters, and completes the purchase when all are paid.
    void SetData();
    /// Copies what has been paid into the record.
    void SaveSpentMaterial();

private:
    void OnStart() override { CheckMaterials(); }
    Bridge* BridgeRecord() const;
    Building* StructureRecord() const;
    bool* BoughtFlag() const;
    void ShowCounters();
    Routine BuildingBought();
};

}  // namespace tide
