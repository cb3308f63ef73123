/*
 * Brings clients in at random intervals and closes the gaps in the two queues. Index 0 is the
 * front, and a client who moves up goes to the lowest free place. `moving` is one flag for both
 * queues: WaitForFinishMoving holds a shift back until it clears, and clients wait for it before
 * they leave a queue.
 */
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
        // The place is not reserved; the new client looks for one himself.
        if (!FirstFreePlace(Queue::GiveQueue)) continue;
        co_await WaitSeconds(1);
        clients.emplace_back(Instantiate(clientsPrefab, clientsStartPosition->Position()));
        ++indexes;
    }
}

const std::vector<Ref<QueueScript>>& QueueController::Places(Queue queue) const {
    return queue == Queue::GiveQueue ? queueForBattery : queueFromBattery;
}

std::optional<int> QueueController::FirstFreePlace(Queue queue) const {
    const auto& places = Places(queue);
    for (int i = 0; i < std::ssize(places); ++i) {
        if (!places[i]->IsBusy()) return i;
    }
    return std::nullopt;
}

Routine QueueController::MoveQueue(Queue queue) {
    const bool giving = queue == Queue::GiveQueue;
    moving = true;
    for (int i = 0; i < std::ssize(Places(queue)); ++i) {
        ClientsScript* client = Places(queue)[i]->client;
        // Looked up again at each step, as a move frees a place: with 0 empty, the client at 1
        // goes to 0, and then the one at 2 goes to 1.
        const std::optional<int> free = FirstFreePlace(queue);
        if (client && free && *free < i) client->MoveOnQueue(*free, giving ? QueueType::Give : QueueType::Take);
        co_await WaitSeconds(giving ? 0.05f : 0.1f);
    }
    moving = false;
}

Routine QueueController::WaitForFinishMoving(Queue queue) {
    while (moving) co_await WaitSeconds(0.1f);
    co_await MoveQueue(queue);
}

}  // namespace tide
