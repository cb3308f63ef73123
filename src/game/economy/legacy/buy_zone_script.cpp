#include "game/economy/legacy/buy_zone_script.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/scene/find.h"
#include "engine/ui/text.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/tags.h"
#include "game/core/save/save_controller.h"
#include "game/core/sound/sound_manager.h"
#include "game/economy/legacy/bridges_controller.h"

namespace tide {
namespace {

template <class Record, class Id>
Record* FindRecord(std::vector<Record>& records, const Id& id) {
    const auto record = std::ranges::find(records, id, &Record::buildingID);
    return record == records.end() ? nullptr : &*record;
}

void Fill(BuyZoneScript::Counter& counter, int count, int recieved) {
    counter.count = count;
    counter.recieved = recieved;
}

}  // namespace

Bridge* BuyZoneScript::BridgeRecord() const {
    auto* controller = type == BuyZoneType::Bridge ? FindWithTag<BridgesController>(tags::kBRC) : nullptr;
    return controller ? FindRecord(controller->bridgesData.buildings, bridgeID) : nullptr;
}

Building* BuyZoneScript::StructureRecord() const {
    if (type != BuyZoneType::Structure) return nullptr;
    return FindRecord(GamePlayController::Find()->boughtBuildings->buildings, buildingID);
}

bool* BuyZoneScript::BoughtFlag() const {
    if (Bridge* bridge = BridgeRecord()) return &bridge->isActive;
    Building* structure = StructureRecord();
    return structure ? &structure->isActive : nullptr;
}

void BuyZoneScript::CheckMaterials() {
    if (const Bridge* record = BridgeRecord()) {
        Fill(wood, record->woodNeedToUnlock, record->woodSpent);
        Fill(iron, record->ironNeedToUnlock, record->ironSpent);
    }
    if (const Building* record = StructureRecord()) {
        Fill(wood, record->woodNeedToUnlock, record->woodSpent);
        Fill(iron, record->ironNeedToUnlock, record->ironSpent);
        Fill(board, record->boardNeedToUnlock, record->boardSpent);
        Fill(money, record->moneyNeedToUnlock, record->moneySpent);
    }
    ShowCounters();

    if (const bool* bought = BoughtFlag(); !bought || !*bought) return;
    for (Object* sold : referenceGameObject) sold->SetActive(true);
    object().SetActive(false);
}

void BuyZoneScript::ShowCounters() {
    for (const Counter* counter : {&wood, &iron, &board, &money}) {
        if (counter->text) counter->text->text = std::to_string(counter->count - counter->recieved);
        if (counter->parent) counter->parent->SetActive(counter->count > 0);
    }
}

void BuyZoneScript::SetData() {
    ShowCounters();
    for (const Counter* counter : {&wood, &iron, &board, &money}) {
        if (counter->recieved != counter->count) return;
    }
    bool* bought = BoughtFlag();
    if (bought && !std::exchange(*bought, true)) Start(BuildingBought());
}

void BuyZoneScript::SaveSpentMaterial() {
    if (Bridge* record = BridgeRecord()) {
        record->woodSpent = wood.recieved;
        record->ironSpent = iron.recieved;
    }
    if (Building* record = StructureRecord()) {
        record->woodSpent = wood.recieved;
        record->ironSpent = iron.recieved;
        record->boardSpent = board.recieved;
        record->moneySpent = money.recieved;
    }
}

Routine BuyZoneScript::BuildingBought() {
    for (Object* sold : referenceGameObject) {
        sold->SetActive(true);
        // The animation grows it from nothing.
        if (auto* animator = sold->Get<Animator>()) animator->SetTrigger("Bought");
        if (ps) Instantiate(ps, object().Position(), object().Rotation());
    }
    co_await WaitSeconds(1);

    GamePlayController& game = *GamePlayController::Find();
    if (type == BuyZoneType::Structure) {
        game.saveController->SaveSpentMaterial();
    } else {
        Object& bridge = *referenceGameObject.front();
        if (auto* changer = bridge.Get<MaterialChangerScript>()) changer->ChangeMaterial();
        game.PoofEffect(bridge.Position());
        game.saveController->SaveBridgesData();
    }
    if (game.soundManager) game.soundManager->MissionComplete();
    object().SetActive(false);
}

}  // namespace tide
