/*
 * Runs a station in one of two loops. Without `reciever` it makes one good after another until it
 * is full; with it, and with simple generating chosen, it carries waiting pieces through the press
 * and stacks the products. Both loops read the public counts afresh at each step, so goods may be
 * added or taken in between.
 */
#include "game/economy/production/item_generator.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/render/particles.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/common/gait.h"
#include "game/core/common/goods_flight.h"

namespace tide {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kStrokeSeconds = 0.25f;
constexpr float kLiftSeconds = 0.2f;
// The length of PressOne: two slides, the stroke and the lift, 1.45 s together. A wait added there
// must be added here too, or the progress bar falls out of step.
constexpr float kPressSeconds = 2 * kSlideSeconds + kStrokeSeconds + kLiftSeconds;

// A count above the size of the stack simply shows all of it.
void ShowFirst(const std::vector<Ref<Object>>& stack, int count) {
    for (int i = 0; i < std::ssize(stack); ++i) stack[i]->SetActive(i < count);
}

void ShowAt(Object& piece, const Object& place) {
    piece.SetActive(true);
    piece.SetPosition(place.Position());
}

Routine Slide(Ref<Object> piece, Vec3 from, Vec3 to) {
    return FlyLeg(piece, from, to, kSlideSeconds, true);
}

}  // namespace

void ItemGenerator::OnStart() {
    if (processBar) processBar->SetMax(waitingSecond + 1.5f);
    CountRecievedItemsCount();
    if (!reciever) {
        Start(Generate());
    } else if (generationType == GeneratingType::SimpleGenerating) {
        Start(Transform());
    }
}

Routine ItemGenerator::Generate() {
    for (;; co_await NextStep()) {
        // `continue` still passes through the loop's NextStep, so a full station yields instead of
        // spinning.
        if (createdItemsCount >= maxCapacity) continue;
        // Counts first, then compares: with a capacity of 5, the fifth good already switches to
        // idle.
        SetWorking(++createdItemsCount < maxCapacity);
        CountCreatedItemsCount();
        ShowStack();
        co_await WaitSeconds(static_cast<float>(waitingSecond));
    }
}

Routine ItemGenerator::Transform() {
    for (;; co_await NextStep()) {
        // A transformer is limited by the objects in its product stack; `maxCapacity` appears only
        // in its text.
        if (currentCount == 0 || transformedCount >= std::ssize(itemsList) || collecting) continue;
        SetWorking(true);
        transforming = true;
        // Not awaited, so the bar runs beside the press and the wait that follows, and lasts as
        // long as both.
        if (processBar) Start(ShowProgress());
        co_await PressOne();
        co_await WaitSeconds(static_cast<float>(waitingSecond));
        // Looked at after the wait, so a piece received meanwhile keeps the station working.
        if (currentCount == 0) SetWorking(false);
        transforming = false;
    }
}

Routine ItemGenerator::PressOne() {
    // The piece leaves the waiting count before it slides in, so it is not shown twice.
    ShowFirst(recievedItemList, --currentCount);
    ShowAt(*itemToChange, *itemOffsetPosition);
    co_await Slide(itemToChange, itemOffsetPosition->Position(), itemChangingPosition->Position());

    if (animator) animator->SetTrigger("Press");
    co_await WaitSeconds(kStrokeSeconds);
    // Counted at the stroke but stacked only after sliding out, so for that time the count runs
    // ahead of the text and the stack.
    ++transformedCount;
    itemToChange->SetActive(false);
    ShowAt(*changedItem, *itemChangingPosition);
    co_await WaitSeconds(kLiftSeconds);

    co_await Slide(changedItem, itemChangingPosition->Position(), itemOffsetPosition_2->Position());
    changedItem->SetActive(false);
    ShowStack();
    CountRecievedItemsCount();
}

Routine ItemGenerator::ShowProgress() {
    const float seconds = waitingSecond + kPressSeconds;
    processBar->object().SetActive(true);
    co_await Tween(seconds, [this, seconds](float progress) { processBar->SetValue(progress * seconds); });
    processBar->object().SetActive(false);
    processBar->SetValue(0);
}

void ItemGenerator::SetWorking(bool working) {
    if (baseAnimator) SwitchTo(*baseAnimator, working ? "Work" : "Idle");
}

void ItemGenerator::Receive() {
    ShowFirst(recievedItemList, ++currentCount);
}

void ItemGenerator::ShowStack() {
    ShowFirst(itemsList, reciever ? transformedCount : createdItemsCount);
}

void ItemGenerator::CountRecievedItemsCount() {
    if (resourceCount) resourceCount->text = fmt::format("{}/{}", transformedCount, maxCapacity);
}

void ItemGenerator::CountCreatedItemsCount() {
    if (resourceCount) resourceCount->text = fmt::format("{}/{}", createdItemsCount, maxCapacity);
}

void ItemGenerator::PlayParticles() {
    if (!particleSystem) return;
    particleSystem->object().SetActive(true);
    particleSystem->Play();
}

Routine ItemGenerator::MoneyCreate() {
    // Stops early when the places run out. The list's size is also the index of the next place,
    // which is right only while bundles are removed from the end of the list.
    for (int left = Random().Range(3, 10); left > 0 && moneyList.size() < moneyTransorms.size(); --left) {
        moneyList.emplace_back(Instantiate(moneyPrefab, *moneyTransorms[moneyList.size()]));
        co_await WaitSeconds(0.05f);
    }
}

}  // namespace tide
