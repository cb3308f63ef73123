/*
 * Runs a zone that sells a structure or a bridge for fixed amounts of materials. CheckMaterials
 * loads the counters from the purchase record; other code then raises them and calls SetData,
 * which marks the record as bought once they are all paid and starts BuildingBought to reveal the
 * goods, save and hide the zone. SetData does not copy the amounts paid into the record, so
 * SaveSpentMaterial has to be called for that.
 */
#include "game/economy/legacy/buy_zone_script.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/scene/find.h"
#include "engine/ui/text.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/tags.h"
#include "game/core/save/save_controller.h"
#include "game/core/sound/sound_manager.h"
#include "game/economy/legacy/bridges_controller.h"

namespace tide {
namespace {

// The result points into the vector and is valid only until that grows or shrinks, so callers look
// the record up anew each time and do not keep it.
template <class Record, class Id>
Record* FindRecord(std::vector<Record>& records, const Id& id) {
    const auto record = std::ranges::find(records, id, &Record::buildingID);
    return record == records.end() ? nullptr : &*record;
}

// Shows what is still owed: 20 needed and 5 paid reads 15. A material that is not needed at all
// has its row hidden.
void ShowCounter(Object* row, Text* text, int count, int recieved) {
    if (text) text->text = std::to_string(count - recieved);
    if (row) row->SetActive(count > 0);
}

}  // namespace

// Null for a structure's zone, and also when the scene has no controller or the controller has no
// such record.
Bridge* BuyZoneScript::BridgeRecord() const {
    auto* controller = type == BuyZoneType::Bridge ? FindWithTag<BridgesController>(tags::kBRC) : nullptr;
    return controller ? FindRecord(controller->bridgesData.buildings, bridgeID) : nullptr;
}

Building* BuyZoneScript::StructureRecord() const {
    if (type != BuyZoneType::Structure) return nullptr;
    return FindRecord(GamePlayController::Find()->boughtBuildings->buildings, buildingID);
}

// The zone's type lets at most one of the two lookups succeed, so their order does not matter.
bool* BuyZoneScript::BoughtFlag() const {
    if (Bridge* bridge = BridgeRecord()) return &bridge->isActive;
    Building* structure = StructureRecord();
    return structure ? &structure->isActive : nullptr;
}

// Without a record the counters keep the values set on the component, and the zone stays open.
void BuyZoneScript::CheckMaterials() {
    if (const Bridge* record = BridgeRecord()) {
        woodCount = record->woodNeedToUnlock;
        woodRecieved = record->woodSpent;
        ironCount = record->ironNeedToUnlock;
        ironRecieved = record->ironSpent;
    }
    if (const Building* record = StructureRecord()) {
        woodCount = record->woodNeedToUnlock;
        woodRecieved = record->woodSpent;
        ironCount = record->ironNeedToUnlock;
        ironRecieved = record->ironSpent;
        boardCount = record->boardNeedToUnlock;
        boardRecieved = record->boardSpent;
        moneyCount = record->moneyNeedToUnlock;
        moneyRecieved = record->moneySpent;
    }
    ShowCounters();

    // A zone bought earlier shows its goods at once, without the animation, effect and sound of
    // BuildingBought.
    if (const bool* bought = BoughtFlag(); !bought || !*bought) return;
    for (Object* sold : referenceGameObject) {
        if (sold) sold->SetActive(true);
    }
    object().SetActive(false);
}

void BuyZoneScript::ShowCounters() {
    ShowCounter(woodParent, wood_Text, woodCount, woodRecieved);
    ShowCounter(ironParent, iron_Text, ironCount, ironRecieved);
    ShowCounter(boardParent, board_Text, boardCount, boardRecieved);
    ShowCounter(moneyParent, money_Text, moneyCount, moneyRecieved);
}

void BuyZoneScript::SetData() {
    ShowCounters();
    // Paid and needed must be equal, not merely enough. A bridge's record fills neither boards nor
    // money, so those pairs pass by their defaults, 0 and 0.
    if (woodRecieved != woodCount || ironRecieved != ironCount) return;
    if (boardRecieved != boardCount || moneyRecieved != moneyCount) return;
    bool* bought = BoughtFlag();
    // The flag is raised before the routine starts, and the exchange answers its old value. A
    // second call during the routine's wait therefore gets true and starts nothing.
    if (bought && !std::exchange(*bought, true)) Start(BuildingBought());
}

// Changes the record in memory; writing it out is left to the save controller.
void BuyZoneScript::SaveSpentMaterial() {
    if (Bridge* record = BridgeRecord()) {
        record->woodSpent = woodRecieved;
        record->ironSpent = ironRecieved;
    }
    if (Building* record = StructureRecord()) {
        record->woodSpent = woodRecieved;
        record->ironSpent = ironRecieved;
        record->boardSpent = boardRecieved;
        record->moneySpent = moneyRecieved;
    }
}

Routine BuyZoneScript::BuildingBought() {
    for (Object* sold : referenceGameObject) {
        if (!sold) continue;
        // Shown before its animator is triggered.
        sold->SetActive(true);
        // The animation grows it from nothing.
        if (auto* animator = sold->Get<Animator>()) animator->SetTrigger("Bought");
        if (ps) Instantiate(ps, object().Position(), object().Rotation());
    }
    // Gives the animation a second before the new materials, the sound and the zone's
    // disappearance.
    co_await WaitSeconds(1);

    GamePlayController& game = *GamePlayController::Find();
    if (type == BuyZoneType::Structure) {
        game.saveController->SaveSpentMaterial();
    } else {
        // Only the first object is treated as the bridge. If it is missing, the error is logged
        // and the purchase is still saved.
        if (Object* bridge = referenceGameObject.empty() ? nullptr : referenceGameObject.front().Get()) {
            if (auto* changer = bridge->Get<MaterialChangerScript>()) changer->ChangeMaterial();
            game.PoofEffect(bridge->Position());
        } else {
            Log::Error("BuyZoneScript {}: the bridge zone has no bridge to show", object().Name());
        }
        game.saveController->SaveBridgesData();
    }
    if (game.soundManager) game.soundManager->MissionComplete();
    object().SetActive(false);
}

}  // namespace tide
