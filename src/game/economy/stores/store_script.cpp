#include "game/economy/stores/store_script.h"

#include "engine/core/log.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "game/core/controller/game_play_controller.h"
#include "game/player/character/player.h"

namespace tide {

void StoreScript::OnStart() {
    if (auto* own = object().Get<SphereCollider>()) sphereCollider = own;
    if (sphereCollider) sphereCollider->SetEnabled(false);
    gamePlayController = GamePlayController::Find();
    if (!gamePlayController) return;
    if (Button* button = upgradeButton ? upgradeButton->GetInChildren<Button>(Among::All) : nullptr) {
        button->onClick.Subscribe(this, &StoreScript::OpenUpgradePanel);
    }
    window = ChooseWindow();
    started_ = true;
    Watch();
}

void StoreScript::OnEnable() {
    if (started_) Watch();
}

Object* StoreScript::ChooseWindow() const {
    switch (storeType) {
        case StoreType::Weapon: return gamePlayController->weaponStore;
        case StoreType::Army: return gamePlayController->armyUpgrade;
        case StoreType::Upgrade: return gamePlayController->upgradeStore;
        case StoreType::Armor: return gamePlayController->armorStore;
        case StoreType::ResourceStore: return gamePlayController->store;
        case StoreType::WorkBench: return gamePlayController->craftingPanel;
        case StoreType::Harbor: return gamePlayController->harborPanel;
        case StoreType::WareHouse:
        case StoreType::Recycler: break;
    }
    return window;
}

void StoreScript::Watch() {
    if (!gamePlayController->player) return;
    if (upgradeButton) Start(ShowButtonWhileNear());
    if (sphereCollider && !sphereCollider->IsEnabled()) Start(OpenZoneOncePlayerMoves());
}

Routine StoreScript::OpenZoneOncePlayerMoves() {
    co_await WaitUntil([this] { return Length(gamePlayController->player->navMeshAgent->Velocity()) > 0.1f; });
    sphereCollider->SetEnabled(true);
}

Routine StoreScript::ShowButtonWhileNear() {
    while (upgradeButton) {
        const float distance = Distance(gamePlayController->player->object().Position(), object().Position());
        upgradeButton->SetActive(distance <= activationDistance);
        co_await WaitSeconds(0.2f);
    }
}

void StoreScript::OpenUpgradePanel() {
    Log::Error("BuildingUpgradeUI не найден в текущей сцене.");
}

}  // namespace tide
