/*
 * Plays a shared, constant StateMachine: parameters steer transitions, and each layer holds a
 * stack of motions, oldest first, that fade into one another. Update takes the due transitions,
 * advances the phases and weights, poses if needed, and last calls the listeners of the events
 * passed. Enter is the one way a new motion gets onto a layer, whether from Play, Rebind, a
 * transition or a change of variant. When nothing switched or moved, `settled_` lets Update return
 * early until Enter or a changed parameter clears it.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animation/animation.h"
#include "engine/core/statics.h"
#include "engine/scene/object.h"

namespace tide {
namespace {

// Seconds of the blend when a parameter picks another variant of the running state.
constexpr float kVariantFade = 0.15f;
// The most motions blended on one layer, counting the one that fades in.
constexpr std::size_t kMaxMotions = 4;

}  // namespace

Animator::Animator(StateMachine machine) : Animator(std::make_shared<const StateMachine>(std::move(machine))) {}

Animator::Animator(std::shared_ptr<const StateMachine> machine) {
    SetMachine(std::move(machine));
}

void Animator::SetMachine(std::shared_ptr<const StateMachine> machine) {
    machine_ = std::move(machine);
    // The targets were found for the old machine's tracks and mustn't be used with the new one.
    targets_.clear();
    Rebind();
}

void Animator::OnCreate() {
    if (machine_ && !posesOnDemand) FindTargets();
}

void Animator::OnEnable() {
    Static<Animation>().Enlist(*this);
}

void Animator::OnDisable() {
    // Disabling only the component keeps its state; hiding the object rewinds it, so it starts
    // afresh when shown again.
    if (!object().IsActive()) Rebind();
}

void Animator::Bind(std::string event, const Tracked* owner, std::function<void()> action) {
    // The lifeline lets Dispatch pass over a listener whose owner is gone.
    listeners_.push_back({std::move(event), Lifeline(owner), std::move(action)});
}

// `values_` runs parallel to the machine's parameters and is empty without a machine, so the loop
// then never touches the null pointer.
void Animator::ResetAllTriggers() {
    for (std::size_t index = 0; index < values_.size(); ++index) {
        if (machine_->Parameters()[index].kind == ParameterKind::Trigger) values_[index] = 0;
    }
}

void Animator::SetFloat(std::string_view name, float value) {
    const int index = machine_ ? machine_->FindParameter(name) : -1;
    // An unchanged value returns early, so setting it each frame doesn't wake a settled animator.
    if (index < 0 || values_[index] == value) return;
    values_[index] = value;
    settled_ = false;
}

float Animator::GetFloat(std::string_view name) const {
    const int index = machine_ ? machine_->FindParameter(name) : -1;
    return index < 0 ? 0 : values_[index];
}

const std::vector<AnimatorParameter>& Animator::Parameters() const {
    static const std::vector<AnimatorParameter> kNone;
    return machine_ ? machine_->Parameters() : kNone;
}

bool Animator::HasParameter(std::string_view name, ParameterKind kind) const {
    const int index = machine_ ? machine_->FindParameter(name) : -1;
    return index >= 0 && Parameters()[index].kind == kind;
}

std::string_view Animator::StateName(int layer) const {
    if (layer >= std::ssize(layers_)) return {};
    return machine_->States()[layers_[layer].back().state].name;
}

float Animator::StateLength(int layer) const {
    if (layer >= std::ssize(layers_)) return 0;
    const Motion& current = layers_[layer].back();
    const float pace = PaceOf(current);
    // In seconds at the current pace: a clip of 2 seconds at pace 0.5 takes 4. A pace of zero or
    // less gives 0 and avoids the division.
    return pace > 0 ? VariantOf(current).clip.Length() / pace : 0;
}

float Animator::NormalizedTime(int layer) const {
    // A looping clip counts its laps here: 2.25 is a quarter into the third. Other clips stop at
    // 1.
    return layer < std::ssize(layers_) ? layers_[layer].back().phase : 0;
}

void Animator::Play(std::string_view state, int layer, float fadeSeconds) {
    const int index = machine_ ? machine_->FindState(state, layer) : -1;
    if (index >= 0) Enter(index, fadeSeconds, 0);
}

// Zeroes the parameters and starts each layer in the first state listed for it. The states must
// introduce layers in rising order from 0, as Enter indexes `layers_` by the state's layer right
// after one is added.
void Animator::Rebind() {
    values_.assign(Parameters().size(), 0);
    layers_.clear();
    if (!machine_) return;
    for (int state = 0; state < std::ssize(machine_->States()); ++state) {
        if (machine_->States()[state].layer < std::ssize(layers_)) continue;
        layers_.emplace_back();
        Enter(state, 0, 0);
    }
}

void Animator::Update(float seconds) {
    // With an aim set it goes on even when settled, since the target can move while the clip
    // stands still.
    if (layers_.empty() || (settled_ && !aim)) return;
    const bool switched = TakeTransitions();
    bool moved = false;
    std::vector<std::string> events;
    for (Layer& layer : layers_) moved |= Advance(layer, seconds * speed, events);
    settled_ = !switched && !moved;
    if (moved) posed_ = false;

    // An event forces a pose even on demand, so that listeners find the bones where the clip has
    // them at that moment.
    if (!posesOnDemand || !events.empty()) Pose();
    Dispatch(events);
}

const StateMachine::Variant& Animator::VariantOf(const Motion& motion) const {
    return machine_->States()[motion.state].variants[motion.variant];
}

float Animator::PaceOf(const Motion& motion) const {
    const StateMachine::State& state = machine_->States()[motion.state];
    return state.speed * (state.speedParameter < 0 ? 1 : values_[state.speedParameter]);
}

// Takes the variant whose value is nearest to the parameter; a tie keeps the earlier one. With
// values 0 and 1, a parameter of 0.6 gives the second and 0.5 the first.
int Animator::ChooseVariant(int stateIndex) const {
    const StateMachine::State& state = machine_->States()[stateIndex];
    if (state.variantParameter < 0) return 0;
    const auto distance = [&](int variant) {
        return std::abs(state.variants[variant].value - values_[state.variantParameter]);
    };
    int nearest = 0;
    for (int variant = 1; variant < std::ssize(state.variants); ++variant) {
        if (distance(variant) < distance(nearest)) nearest = variant;
    }
    return nearest;
}

void Animator::Enter(int state, float fadeSeconds, float phase) {
    Layer& layer = layers_[machine_->States()[state].layer];
    if (fadeSeconds <= 0) layer.clear();
    // Drops the second oldest when full, since the one at the front is the base with full weight
    // that the others blend over.
    if (layer.size() == kMaxMotions) layer.erase(layer.begin() + 1);
    // The first motion of a layer gets full weight at once, others start at 0. A phase above 0
    // counts as begun, so a cue exactly at that phase isn't fired again.
    layer.push_back({state, ChooseVariant(state), phase, layer.empty() ? 1.0f : 0.0f, fadeSeconds, phase > 0});
    settled_ = false;
    posed_ = false;
}

// All conditions must hold, and strictly: a value equal to the threshold fails either way.
// `exitTime` is measured in phase, so 0.9 waits for nine tenths of the clip. A transition without
// sources starts from any state that isn't sheltered.
bool Animator::IsDue(const StateMachine::Transition& transition, const Motion& current) const {
    for (const auto& condition : transition.conditions) {
        const float value = values_[condition.parameter];
        if (condition.above ? value <= condition.threshold : value >= condition.threshold) return false;
    }
    if (current.phase < transition.exitTime) return false;
    if (transition.sources.empty()) return !machine_->States()[current.state].isSheltered;
    return std::find(transition.sources.begin(), transition.sources.end(), current.state) != transition.sources.end();
}

bool Animator::TakeTransitions() {
    // Triggers are used up only at the end, so that one of them can move several layers.
    std::vector<int> used;
    int switchedLayer = -1;
    for (const StateMachine::Transition& transition : machine_->Transitions()) {
        const int layer = machine_->States()[transition.destination].layer;
        const Motion& current = layers_[layer].back();
        if (layer == switchedLayer || !IsDue(transition, current)) continue;
        for (const auto& condition : transition.conditions) {
            if (Parameters()[condition.parameter].kind == ParameterKind::Trigger) used.push_back(condition.parameter);
        }
        // Comes after the triggers are noted, so a trigger toward the state already playing is
        // used up and doesn't fire later.
        if (transition.destination == current.state && !transition.restarts) continue;
        // Keeping step carries over the place within the lap: a phase of 2.25 enters at 0.25.
        Enter(transition.destination, transition.fade, transition.keepsStep ? Repeat(current.phase, 1) : 0);
        switchedLayer = layer;
    }
    for (int trigger : used) values_[trigger] = 0;
    return switchedLayer >= 0;
}

bool Animator::Advance(Layer& layer, float seconds, std::vector<std::string>& events) {
    // A copy, because Enter changes the layer's vector and would leave a reference dangling. A
    // motion not yet begun just swaps its variant, with no fade.
    if (const Motion current = layer.back(); ChooseVariant(current.state) != current.variant) {
        if (current.begun) {
            Enter(current.state, kVariantFade, current.phase);
        } else {
            layer.back().variant = ChooseVariant(current.state);
        }
    }

    bool moved = layer.size() > 1;
    for (Motion& motion : layer) {
        const Clip& clip = VariantOf(motion).clip;
        // A finished clip no longer counts as movement, which is what lets the animator settle.
        if (motion.begun && motion.phase >= 1 && !clip.IsLooping()) continue;
        // A 2-second clip at pace 1 gains 0.25 in half a second. A negative pace counts as 0, and
        // a clip without length is at its end at once.
        float phase = clip.Length() > 0 ? motion.phase + std::max(seconds * PaceOf(motion), 0.0f) / clip.Length() : 1;
        if (!clip.IsLooping()) phase = std::min(phase, 1.0f);
        // Only the newest motion fires events; those fading out stay silent.
        if (&motion == &layer.back()) CollectEvents(motion, phase, events);
        motion.phase = phase;
        motion.begun = true;
        moved = true;
    }

    // From the newest down, as a motion at full weight hides those below it, which are then
    // removed. With a fade of 0.2 seconds, frames of 0.05 add 0.25 each. The divisor isn't zero,
    // as Enter clears the layer when there is no fade, putting that motion at index 0.
    for (std::size_t index = layer.size() - 1; index > 0; --index) {
        layer[index].weight += seconds / layer[index].fadeSeconds;
        if (layer[index].weight < 1) continue;
        layer[index].weight = 1;
        layer.erase(layer.begin(), layer.begin() + static_cast<std::ptrdiff_t>(index));
        break;
    }
    return moved;
}

// Takes cues after the old phase up to and including the new one; a motion just begun also takes a
// cue at its start. In a loop with a cue halfway, going from 1.4 to 2.6 passes 1.5 and 2.5 and
// fires twice.
void Animator::CollectEvents(const Motion& motion, float endPhase, std::vector<std::string>& events) const {
    const Clip& clip = VariantOf(motion).clip;
    if (clip.Events().empty()) return;
    const int lastLap = clip.IsLooping() ? FloorToInt(endPhase) : 0;
    for (int lap = clip.IsLooping() ? FloorToInt(motion.phase) : 0; lap <= lastLap; ++lap) {
        for (const Clip::Cue& cue : clip.Events()) {
            const float phase = static_cast<float>(lap) + (clip.Length() > 0 ? cue.time / clip.Length() : 0);
            if (phase > endPhase || (motion.begun && phase <= motion.phase)) continue;
            const auto hearsIt = [&](const Listener& listener) { return listener.event == cue.name; };
            // Names nobody listens for are dropped, so they don't force a pose in Update.
            if (std::any_of(listeners_.begin(), listeners_.end(), hearsIt)) events.push_back(cue.name);
        }
    }
}

// Runs once the layers are advanced, so a listener may call Play or SetFloat without disturbing
// that loop. The size is read anew each time, so a listener bound during the pass to the same
// event is called in it too.
void Animator::Dispatch(const std::vector<std::string>& events) {
    for (const std::string& event : events) {
        // By index and by copy, as a listener may bind another.
        for (std::size_t index = 0; index < listeners_.size(); ++index) {
            if (listeners_[index].event != event || !listeners_[index].owner.IsAlive()) continue;
            const std::function<void()> action = listeners_[index].action;
            action();
        }
    }
}

}  // namespace tide
