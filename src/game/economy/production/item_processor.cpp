/*
 * Converts input units into output units in timed batches. AddInput and CollectOutput change the
 * two buffers and start the loop if it is not running; the loop ends when the input is used up,
 * and polls each frame while the output is full. Disabling the object stops it, and the next call
 * that moves any units starts it again.
 */
#include "game/economy/production/item_processor.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/common/gait.h"
#include "game/core/data/all_items_data.h"
#include "game/economy/data/building_data.h"
#include "game/economy/stores/store_script.h"

namespace tide {

void ItemProcessor::OnStart() {
    const auto showIcon = [&](Image* icon, const std::string& resource) {
        const ItemData_Scriptable* item = allItemsData ? allItemsData->GetItemByName(resource) : nullptr;
        if (icon && item) icon->sprite = item->itemSprite;
    };
    showIcon(inputIcon, inputResourceName);
    showIcon(outputIcon, outputResourceName);
    ApplyUpgradeStats();
    // Needed even after ApplyUpgradeStats, which returns before its own refresh when there is no
    // building or level to read.
    RefreshTexts();
}

void ItemProcessor::OnDisable() {
    loopRoutine_.Stop();
    // A stopped loop never reaches its own switch to idle.
    SetProductionAnimation(false);
}

int ItemProcessor::AddInput(int amount) {
    if (amount <= 0) return 0;
    ApplyUpgradeStats();
    // With 45 of 50 filled, an amount of 10 is cut to 5. Should an upgrade level set `maxInput`
    // below the current input, the negative room becomes 0. The check above keeps the upper bound
    // from falling below the lower, which clamp forbids.
    const int accepted = std::clamp(maxInput - currentInput_, 0, amount);
    if (accepted == 0) return 0;
    currentInput_ += accepted;
    RefreshTexts();
    StartIfIdle();
    return accepted;
}

int ItemProcessor::CollectOutput(int amount) {
    const int taken = std::clamp(amount, 0, currentOutput_);
    if (taken == 0) return 0;
    currentOutput_ -= taken;
    RefreshTexts();
    // A loop that waits for room sees it by itself; this call restarts one that was stopped by
    // disabling.
    StartIfIdle();
    return taken;
}

void ItemProcessor::ApplyUpgradeStats() {
    if (!storeScript) storeScript = object().Get<StoreScript>();
    const Building_Scriptable* building = storeScript ? storeScript->buildingScriptable : nullptr;
    if (!building) return;
    // Reads the entry of the next upgrade, or `topLevel` when none is left. AddInput calls this
    // too, so changed stats apply at the latest when the player next feeds the processor.
    const BuildingUpgradeLevel* stats = building->NextUpgrade() ? building->NextUpgrade() : building->topLevel.get();
    if (!stats) return;
    maxInput = std::max(stats->maxInput, 1);
    maxOutput = std::max(stats->maxOutput, 1);
    processingSpeed = std::max(stats->processingSpeed, 0.01f);
    // A batch size of 0 would keep the loop polling for ever without using any input.
    processPerCycle = std::max(stats->processPerCycle, 1);
    RefreshTexts();
}

void ItemProcessor::StartIfIdle() {
    if (!loopRoutine_.IsRunning() && currentInput_ > 0) loopRoutine_ = Start(Process());
}

Routine ItemProcessor::Process() {
    while (currentInput_ > 0) {
        // With 5 per cycle, 7 waiting and 47 of 50 ready, the batch is 3; the next is 0 until
        // output is collected.
        const int batch = std::min({processPerCycle, currentInput_, maxOutput - currentOutput_});
        SetProductionAnimation(batch > 0);
        if (batch <= 0) {
            co_await NextFrame();
            continue;
        }
        // At a speed of 2, a batch of 3 takes 6 s per unit, or 2 s per batch.
        co_await FillProgress(timeMode == TimeMode::PerUnit ? processingSpeed * batch : processingSpeed);
        // Units move only once their time is up, so stopping halfway loses progress but no goods.
        // Input can only grow during the wait, so it still covers the batch.
        currentInput_ -= batch;
        currentOutput_ += batch;
        RefreshTexts();
    }
    SetProductionAnimation(false);
}

Routine ItemProcessor::FillProgress(float seconds) {
    if (!progressImage || seconds <= 0) {
        co_await WaitSeconds(std::max(seconds, 0.0f));
        co_return;
    }
    co_await Tween(seconds, [this](float progress) { progressImage->fillAmount = progress; });
    progressImage->fillAmount = 0;
}

void ItemProcessor::SetProductionAnimation(bool working) {
    // Process calls this every frame while it waits for room; only a real change may fire a
    // trigger.
    if (!productionAnimator || working == animWorking_) return;
    animWorking_ = working;
    SwitchTo(*productionAnimator, working ? "Work" : "Idle");
}

void ItemProcessor::RefreshTexts() {
    if (inputCountText) inputCountText->text = fmt::format("{}/{}", currentInput_, maxInput);
    if (outputCountText) outputCountText->text = fmt::format("{}/{}", currentOutput_, maxOutput);
}

}  // namespace tide
