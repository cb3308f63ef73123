/*
 * Runs one client as a state machine that takes a turn at most about once a second, while he is
 * near his destination. A state that cannot go on, for want of a place or a battery, stays as it
 * is and is tried again. MoveOnQueue sets the next state from the place he is sent to, and the
 * queue controller calls it too, to close gaps. Batteries and money pass through the lists of the
 * BatteryShop.
 */
#include "game/economy/battery_shop/clients_script.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/find.h"
#include "game/core/common/gait.h"
#include "game/core/common/goods_flight.h"
#include "game/core/data/tags.h"
#include "game/economy/battery_shop/battery_shop.h"

namespace tide {
namespace {

constexpr int kBundleValue = 2;
constexpr float kArrivalDistance = 1;

}  // namespace

void ClientsScript::OnStart() {
    queueController_ = FindWithTag<QueueController>(tags::kQController);
    if (!queueController_) return;
    batteryShop_ = queueController_->batteryShop;
    animator->SetBool("Carrying", true);
    Start(Act());
}

Routine ClientsScript::Act() {
    for (;;) {
        co_await WaitSeconds(1);
        // His state changes as he sets off, so the distance check keeps him from acting before he
        // is there.
        if (navMeshAgent->RemainingDistance() < kArrivalDistance) co_await TakeTurn();
    }
}

Routine ClientsScript::TakeTurn() {
    switch (state) {
        case State::GoToGiving:
            if (const auto place = queueController_->FirstFreePlace(Queue::GiveQueue))
                MoveOnQueue(*place, QueueType::Give);
            break;
        case State::GiveBattery: co_await GiveBatteries(); break;
        case State::GoToTaking: co_await MoveOn(Queue::GiveQueue); break;
        case State::GetBattery: co_await TakeBatteries(); break;
        case State::Pay: co_await MoneyCreate(); break;
        case State::Exit: co_await MoveOn(Queue::TakeQueue); break;
        case State::Destroy: Leave(); break;
        // Waiting clients are moved up by QueueController::MoveQueue; being sent to place 0 gives
        // them a state that acts.
        case State::WaitingForBattery:
        case State::WaitingFromBattery: break;
    }
}

Routine ClientsScript::MoveOn(Queue from) {
    while (queueController_->moving) co_await WaitSeconds(0.1f);
    if (from == Queue::TakeQueue) {
        MoveOnQueue(0, QueueType::Exit);
    } else if (const std::optional<int> place = queueController_->FirstFreePlace(Queue::TakeQueue)) {
        MoveOnQueue(*place, QueueType::Take);
    } else {
        co_return;
    }
    // Started on the controller, not on this client, who may be destroyed while the others are
    // still moving up.
    queueController_->Start(queueController_->WaitForFinishMoving(from));
}

void ClientsScript::MoveOnQueue(int index, QueueType queueType) {
    // Given up before the new place is taken, so that he does not hold two.
    if (queuePosition_) queuePosition_->client = nullptr;
    const Queue queue = queueType == QueueType::Give ? Queue::GiveQueue : Queue::TakeQueue;
    queuePosition_ = queueType == QueueType::Exit ? nullptr : queueController_->Places(queue)[index];
    if (queuePosition_) queuePosition_->client = this;

    switch (queueType) {
        case QueueType::Give: state = index == 0 ? State::GiveBattery : State::WaitingForBattery; break;
        case QueueType::Take: state = index == 0 ? State::GetBattery : State::WaitingFromBattery; break;
        case QueueType::Exit: state = State::Destroy; break;
    }
    // He can be sent on while still walking, and two walks would steer the same agent.
    walk_.Stop();
    walk_ =
        Start(MoveToPosition((queuePosition_ ? queuePosition_->object() : *queueController_->exitPosition).Position()));
}

Routine ClientsScript::MoveToPosition(Vec3 position) {
    navMeshAgent->SetDestination(position);
    Walk(*navMeshAgent, *animator, "Walk");
    // He walks right up to his place, or the queue would not stand in line.
    while (!HasArrived(*navMeshAgent)) co_await WaitSeconds(0.2f);
    Halt(*navMeshAgent, *animator);
    // No place means that he went to the exit, where there is nothing to line up with.
    if (!queuePosition_) co_return;
    const Quat from = object().Rotation(), to = queuePosition_->object().Rotation();
    co_await Tween(0.2f, [=, this](float progress) { object().SetRotation(Slerp(from, to, progress)); });
}

Routine ClientsScript::GiveBatteries() {
    // With no free holder he keeps his battery and his state, and tries again on a later turn.
    Object* holder = BatteryShop::FreeHolder(batteryShop_->batteryHolders);
    if (!holder) co_return;
    co_await PutFromHand(holder);
    state = State::GoToTaking;
}

Routine ClientsScript::PutFromHand(Ref<Object> place) {
    const Ref<Object> given = Instantiate(battery, object().Position(), place->Rotation());
    animator->SetBool("Carrying", false);
    co_await FlyInto(given, place);
    batteryShop_->batteries.push_back(given);
}

Routine ClientsScript::TakeBatteries() {
    std::vector<Ref<Object>>& ready = batteryShop_->chargedBatteries;
    if (ready.empty()) co_return;
    const Ref<Object> taken = ready.back();
    // Off the list before the flight, so that no other client takes the same battery.
    ready.pop_back();
    co_await MoveToHand(taken);
    state = State::Pay;
}

Routine ClientsScript::MoveToHand(Ref<Object> taken) {
    co_await FlyInto(taken, object(), kRight);
    Destroy(taken.Get());
    animator->SetBool("Carrying", true);
}

Routine ClientsScript::MoneyCreate() {
    BatteryShop& shop = *batteryShop_;
    const int bundles = Random().Range(1, 3);
    if (shop.paying || bundles + shop.moneyGo.size() >= shop.moneyGoTransforms.size()) {
        shop.collectedMoney += kBundleValue;
    } else {
        shop.paying = true;
        for (int left = bundles; left > 0; --left) {
            // The size of the list is the index of the next place, so the bundle is added before
            // it flies. With ten places and seven bundles lying, two more go to places 7 and 8.
            const Ref<Object> place = shop.moneyGoTransforms[shop.moneyGo.size()];
            const Ref<Object> bundle = Instantiate(moneyPrefab, object().Position(), place->Rotation());
            shop.moneyGo.push_back(bundle);
            shop.collectedMoney += kBundleValue;
            co_await MoneyTransfer(place, bundle, left);
        }
    }
    state = State::Exit;
}

Routine ClientsScript::MoneyTransfer(Ref<Object> position, Ref<Object> bundle, int count) {
    co_await FlyInto(bundle, position);
    // His last bundle has landed, so the next payment may begin.
    if (count == 1) batteryShop_->paying = false;
}

void ClientsScript::Leave() {
    // The controller counts this list against its limit, so a client left in it would keep a new
    // one out.
    std::erase_if(queueController_->clients, [&](const Object* client) { return client == parent; });
    Destroy(parent.Get());
}

}  // namespace tide
