/*
 * Holds small independent components for watching or poking at a running scene: a frame-time
 * label, a random sprite, a spinner, a watcher for a navigation agent, an inventory cheat and a
 * weight follower. They share no state with each other. Most set themselves up in OnStart and then
 * work per frame or per step, while the cheat acts when called.
 */
#include "game/core/tools/developer_tools.h"

#include <fmt/core.h>

#include "engine/animation/aim_constraint.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/inventory_data.h"
#include "game/core/data/item_data.h"
#include "game/economy/inventory/inventory_container.h"

namespace tide {
namespace {

constexpr int kFrameRate = 60;
constexpr float kFrameTimeSmoothing = 0.1f;
constexpr int kLinesToAScreen = 50;
constexpr int kAboveEverything = 1000;
constexpr Color kNavy{0, 0, 0.5f, 1};
constexpr float kDegreesPerStep = 2;

const char* Spelled(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void FPSDisplay::OnStart() {
    Time::SetTargetFrameRate(kFrameRate);
    Object& screen = AddElement(object(), "FrameTime");
    screen.Add<Canvas>().sortingOrder = kAboveEverything;
    label_ = AddElement(screen, "Label").Add<Text>();
    label_->color = kNavy;
    label_->alignment = Pin::kTopLeft;
}

void FPSDisplay::OnFrame() {
    // Each frame closes a tenth of the gap to the newest time. From 0, steady frames of 16 ms show
    // 1.6, then 3.04, and so climb towards 16.
    deltaTime_ += (Time::RealDelta() - deltaTime_) * kFrameTimeSmoothing;
    // Nothing is shown before a positive time is measured, as the rate below divides by it.
    if (deltaTime_ <= 0) return;
    // Whole pixels: a screen 1080 high gives 1080 / 50 = 21, and at a canvas scale of 1.5 the font
    // size becomes 14.
    const int pixels = static_cast<int>(Input::ScreenSize().y) / kLinesToAScreen;
    label_->fontSize = static_cast<float>(pixels) / Canvas::ScreenScale();
    label_->text = fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime_ * 1000, 1 / deltaTime_);
}

void ColorChanger::OnStart() {
    if (background && !sprites.empty()) background->sprite = Variety().Pick(sprites);
}

void RoatateScript::OnStep() {
    object().Rotate({0, kDegreesPerStep, 0});
}

void NavMeshAgentController::OnStart() {
    navMeshAgent_ = object().Get<NavAgent>();
    // The starting state is recorded so that an agent which begins stopped is not reported as a
    // change.
    previousIsStoppedState_ = navMeshAgent_ && navMeshAgent_->IsStopped();
}

void NavMeshAgentController::OnFrame() {
    if (!navMeshAgent_ || navMeshAgent_->IsStopped() == previousIsStoppedState_) return;
    previousIsStoppedState_ = navMeshAgent_->IsStopped();
    Log::Warning("isStopped state changed externally to: {}", Spelled(previousIsStoppedState_));
}

void NavMeshAgentController::SetIsStopped(bool stopped, const char* caller) {
    if (!navMeshAgent_ || navMeshAgent_->IsStopped() == stopped) return;
    navMeshAgent_->SetStopped(stopped);
    // Recorded along with the change, so that OnFrame does not report this component's own call as
    // an external one.
    previousIsStoppedState_ = stopped;
    Log::Info("isStopped changed by {} to: {}", caller, Spelled(stopped));
}

void DeveloperFunctions::AddCannon(ItemData_Scriptable* definition) {
    if (!definition) return Log::Warning("❌ ItemData_Scriptable не назначен!");
    controller->inventoryData->AddItem(ItemInstance::CreateFromCraft(*definition));
    // The slots are refreshed after the item is in the data, so that they are redrawn with it
    // included.
    controller->inventory_Container->RefreshAllSlots();
    Log::Info("✅ Добавлено: {}", definition->itemName);
}

void ConstraintDebugger::OnFrame() {
    if (target && target->weight != lastWeight) lastWeight = target->weight;
}

}  // namespace tide
