// What the hero pays into buy zones, and hands to or takes from processors.

#include "engine/core/time.h"
#include "engine/storage/enum_names.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/resources_data.h"
#include "game/core/data/tags.h"
#include "game/core/save/save_controller.h"
#include "game/economy/buildings/buyzone.h"
#include "game/economy/data/building_data.h"
#include "game/economy/production/item_processor.h"
#include "game/player/character/player.h"
#include "game/player/character/player_combat.h"
#include "game/quests/chain/quest_manager.h"

namespace tide {
namespace {

/// Seconds between two payments or transfers.
constexpr float kExchangeInterval = 0.05f;
// Above this amount payments go in lots of this size; up to and including it they go one by one.
constexpr int kLargePayment = 10;

// Adds one step per call, so call it once per step for each timer. With steps of 0.02 s the calls
// reach 0.02, 0.04 and 0.06, and the third returns true. The excess is dropped, not carried over.
bool IsDue(float& timer) {
    timer += Time::kStep;
    if (timer < kExchangeInterval) return false;
    timer = 0;
    return true;
}

}  // namespace

void PlayerCombat::EnterExchangeZone(Object& zone) {
    if (zone.HasTag(tags::kBuyZone)) {
        currentBuyZone_ = zone.Get<Buyzone>();
        // Starts the timer full, so the first payment falls on the first step in which he stands
        // still.
        buildTimer_ = kExchangeInterval;
    }
    const auto* trigger = zone.HasTag(tags::kProcessor) ? zone.Get<ProcessorTrigger>() : nullptr;
    // A trigger that is linked to no processor leaves both zones as they were.
    if (!trigger || !trigger->linkedProcessor) return;
    if (trigger->triggerType == ProcessorTriggerType::Output) {
        outputProcessorZone_ = trigger->linkedProcessor;
    } else {
        currentProcessorZone_ = trigger->linkedProcessor;
        processorTimer_ = kExchangeInterval;
    }
}

void PlayerCombat::LeaveExchangeZone(Object& zone) {
    // Only the zone being paid into counts; leaving any other one neither saves nor ends the
    // payment.
    if (currentBuyZone_ && &currentBuyZone_->object() == &zone) {
        // What he has paid so far must outlast a restart, and be gone from his stock when it does.
        gamePlayController->saveController->SaveSelectedBuildingData(*currentBuyZone_->buildingData);
        gamePlayController->saveController->SaveResources();
        currentBuyZone_ = nullptr;
    }
    if (const auto* trigger = zone.HasTag(tags::kProcessor) ? zone.Get<ProcessorTrigger>() : nullptr) {
        (trigger->triggerType == ProcessorTriggerType::Output ? outputProcessorZone_ : currentProcessorZone_) = nullptr;
    }
}

void PlayerCombat::HandleBuilding() {
    // IsDue comes last so that the timer runs only while he stands in the zone.
    if (currentBuyZone_ && player->IsStanding() && IsDue(buildTimer_)) AttemptBuild(*currentBuyZone_);
}

// Makes one payment per call, toward the first material that is both still owed and in stock.
// Later materials wait until the earlier ones are paid off or he has run out of them.
void PlayerCombat::AttemptBuild(Buyzone& zone) {
    Building_Scriptable& building = *zone.buildingData;
    // The two lists are matched by index, and stopping at the shorter one keeps both in bounds.
    for (std::size_t i = 0; i < std::min(building.resourceRequired.size(), building.resourcesSpend.size()); ++i) {
        const std::string material(EnumName(building.resourceRequired[i].resourceType));
        // A reference, so the payment below is written straight into the building's data.
        int& spent = building.resourcesSpend[i].resourceCount;
        const int payable =
            std::min(building.resourceRequired[i].resourceCount - spent, player->GetResourceCount(material));
        if (payable <= 0) continue;

        // With 50 required, 38 spent and 15 owned, 12 are payable: one payment of 10, then two of
        // 1.
        const int payment = payable > kLargePayment ? kLargePayment : 1;
        spent += payment;
        gamePlayController->resourcesData->AddResourceAmount(material, -payment);
        zone.SetCountResources();
        // One model flies for each unit paid.
        for (int model = 0; model < payment; ++model) Start(AnimateStack(material, itemTakingPosition, zone.object()));
        return;
    }
}

void PlayerCombat::HandleProcessing() {
    if (!currentProcessorZone_ || !player->IsStanding() || !IsDue(processorTimer_)) return;
    ItemProcessor& processor = *currentProcessorZone_;
    // His stock is checked before AddInput, so nothing goes in that he cannot pay for. The stock
    // is reduced only after the processor has accepted the unit.
    if (player->GetResourceCount(processor.inputResourceName) <= 0 || processor.AddInput(1) == 0) return;
    gamePlayController->resourcesData->AddResourceAmount(processor.inputResourceName, -1);
    Start(AnimateStack(processor.inputResourceName, itemTakingPosition, processor.object()));
}

void PlayerCombat::HandleCollectingProcessed() {
    // Both directions share processorTimer_. Standing in an input zone rules out collecting, so
    // the timer never advances twice in one step.
    if (!outputProcessorZone_ || currentProcessorZone_ || !player->IsStanding() || !IsDue(processorTimer_)) return;
    ItemProcessor& processor = *outputProcessorZone_;
    if (processor.CollectOutput(1) == 0) return;
    gamePlayController->resourcesData->AddResourceAmount(processor.outputResourceName, 1);
    Start(AnimateStack(processor.outputResourceName, processor.object(), itemTakingPosition));
    // Progress is reported only for a unit that was really collected, and play without a quest
    // manager is allowed.
    if (QuestManager* quests = gamePlayController->questManager) {
        quests->UpdateProgress(QuestGoalType::CollectResource, processor.outputResourceName, 1);
    }
}

}  // namespace tide
