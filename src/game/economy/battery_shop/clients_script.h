#pragma once

#include "engine/scene/prefab.h"
#include "game/economy/battery_shop/queue_controller.h"

namespace tide {

class Animator;
class NavAgent;

/// A client of the battery shop: queues to hand in a battery, queues to take a charged one, pays and leaves.
class ClientsScript : public Component {
public:
    enum class State {
        GoToGiving,
        GiveBattery,
        GoToTaking,
        GetBattery,
        Pay,
        Exit,
        WaitingForBattery,
        WaitingFromBattery,
        Destroy,
    };

    Ref<NavAgent> navMeshAgent;
    Ref<Animator> animator;
    Ref<Object> parent;  ///< His root, which the queue controller lists.
    Prefab battery;
    Prefab moneyPrefab;
    State state = State::GoToGiving;

    /// Gives up the place that he holds, and walks to another or to the exit.
    void MoveOnQueue(int index, QueueType queueType);
    Routine MoneyCreate();

private:
    void OnStart() override;

    Routine Act();
    Routine TakeTurn();
    /// Leaves one queue for the next stage of his visit, and lets those behind him move up.
    Routine MoveOn(Queue from);
    Routine MoveToPosition(Vec3 position);
    Routine GiveBatteries();
    Routine TakeBatteries();
    Routine PutFromHand(Ref<Object> place);
    Routine MoveToHand(Ref<Object> taken);
    /// Flies one bundle to its place; `count` is how many of his are still to land, this one included.
    Routine MoneyTransfer(Ref<Object> position, Ref<Object> bundle, int count);
    void Leave();

    Ref<QueueController> queueController_;
    Ref<BatteryShop> batteryShop_;
    Ref<QueueScript> queuePosition_;
    RoutineHandle walk_;
};

}  // namespace tide
