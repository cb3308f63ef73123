#pragma once

#include <string>
#include <vector>

#include "engine/scene/prefab.h"

namespace tide {

class GamePlayController;
class Text;
struct Bridge;
struct Building;

/// The older kind of buy zone, with four fixed counters. Nothing pays into it but code that raises the counters.
class BuyZoneScript : public Component {
public:
    enum class BuyZoneType { Structure, Bridge };

    /// One material. Its widgets may be missing.
    struct Counter {
        Ref<Object> parent;
        Ref<Text> text;
        int count = 0;
        int recieved = 0;
    };

    BuyZoneType type = BuyZoneType::Structure;
    std::string buildingID;                        ///< Of a structure's record.
    int bridgeID = 0;                              ///< Of a bridge's.
    std::vector<Ref<Object>> referenceGameObject;  ///< What it sells.
    Prefab ps;                                     ///< The effect of a purchase.
    Counter wood, iron, board, money;              ///< A bridge costs only the first two.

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
