#pragma once

#include <optional>
#include <vector>

#include "engine/scene/prefab.h"

namespace tide {

class BatteryShop;
class ClientsScript;

/// One place in a queue, where its object stands.
class QueueScript : public Component {
public:
    Ref<ClientsScript> client;

    bool IsBusy() const { return client != nullptr; }
};

/// Where a client is headed: to hand in a battery, to take one, or away.
enum class QueueType { Give, Take, Exit };

/// The two queues at the counter.
enum class Queue { GiveQueue, TakeQueue };

/// Brings clients to the battery shop, and moves its two queues up.
class QueueController : public Component {
public:
    enum class QueueState { ClientsFull, ClientsNeed };

    QueueState queueState = QueueState::ClientsNeed;
    Prefab clientsPrefab;
    Ref<Object> clientsStartPosition, exitPosition;
    /// The places of the give queue and of the take queue, from the counter backward.
    std::vector<Ref<QueueScript>> queueForBattery, queueFromBattery;
    Ref<BatteryShop> batteryShop;

    std::vector<Ref<Object>> clients;
    int indexes = 0;      ///< How many clients have come.
    bool moving = false;  ///< A queue is moving up.

    const std::vector<Ref<QueueScript>>& Places(Queue queue) const;
    std::optional<int> FirstFreePlace(Queue queue) const;
    Routine MoveQueue(Queue queue);
    /// Moves the queue up once the other has finished.
    Routine WaitForFinishMoving(Queue queue);

private:
    void OnStart() override { Start(BringClients()); }
    Routine BringClients();
};

}  // namespace tide
