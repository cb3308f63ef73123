#include "game/economy/battery_shop/queue_controller.h"

#include "engine/math/random.h"
#include "game/economy/battery_shop/clients_script.h"

namespace tide {
namespace {

constexpr std::size_t kMostClients = 7;

}  // namespace

Routine QueueController::BringClients() {
    for (;; co_await WaitSeconds(static_cast<float>(Random().Range(1, 5)))) {
        if (queueState != QueueState::ClientsNeed || clients.size() >= kMostClients) continue;
        if (!FirstFreePlace(QueueType::Give)) continue;
        co_await WaitSeconds(1);
        clients.emplace_back(Instantiate(clientsPrefab, clientsStartPosition->Position()));
        ++indexes;
    }
}

const std::vector<Ref<QueueScript>>& QueueController::Places(QueueType type) const {
    return type == QueueType::Give ? queueForBattery : queueFromBattery;
}

std::optional<int> QueueController::FirstFreePlace(QueueType type) const {
    const auto& places = Places(type);
    for (int i = 0; i < std::ssize(places); ++i) {
        if (!places[i]->IsBusy()) return i;
    }
    return std::nullopt;
}

Routine QueueController::MoveQueue(QueueType type) {
    if (type == QueueType::Exit) co_return;
    moving = true;
    for (int i = 0; i < std::ssize(Places(type)); ++i) {
        ClientsScript* client = Places(type)[i]->client;
        const std::optional<int> free = FirstFreePlace(type);
        if (client && free && *free < i) client->MoveOnQueue(*free, type);
        co_await WaitSeconds(type == QueueType::Give ? 0.05f : 0.1f);
    }
    moving = false;
}

Routine QueueController::WaitForFinishMoving(QueueType type) {
    while (moving) co_await WaitSeconds(0.1f);
    co_await MoveQueue(type);
}

}  // namespace tide
