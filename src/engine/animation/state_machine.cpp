/*
 * Records states, transitions, parameters and channels in flat lists that refer to each other by
 * index. Names are resolved while the machine is being written: adding a state assigns its tracks
 * to channels, and adding a transition looks up its states. The setters of `State` and
 * `Transition` fill in the newest entry and declare parameters through its `machine` pointer.
 * Since the lists are vectors, a returned reference holds only until the next entry of its kind is
 * added, so settings are best chained at once.
 */
#include "engine/animation/state_machine.h"

#include <cstdlib>
#include <utility>

#include "engine/core/log.h"

namespace tide {
namespace {

/// Triggers and booleans are kept as 0 or 1.
constexpr float kHalfway = 0.5f;

// Gives the first match, or -1, which the callers use as "none".
template <class List, class Test>
int IndexWhere(const List& list, Test test) {
    for (int index = 0; index < std::ssize(list); ++index) {
        if (test(list[index])) return index;
    }
    return -1;
}

}  // namespace

StateMachine::State& StateMachine::State::Speed(float factor) {
    speed = factor;
    return *this;
}

StateMachine::State& StateMachine::State::SpeedFrom(std::string_view floatParameter) {
    speedParameter = machine->Declare(floatParameter, ParameterKind::Float);
    return *this;
}

StateMachine::State& StateMachine::State::Sheltered() {
    isSheltered = true;
    return *this;
}

StateMachine::Transition& StateMachine::Transition::On(std::string_view trigger) {
    // A set trigger is 1 and so lies above the threshold of 0.5; a reset one is 0 and lies below.
    conditions.push_back({machine->Declare(trigger, ParameterKind::Trigger), true, kHalfway});
    return *this;
}

StateMachine::Transition& StateMachine::Transition::When(std::string_view boolParameter, bool value) {
    // With `value` false the condition asks for the lower side of 0.5, where a false parameter's 0
    // lies.
    conditions.push_back({machine->Declare(boolParameter, ParameterKind::Bool), value, kHalfway});
    return *this;
}

StateMachine::Transition& StateMachine::Transition::After(float fraction) {
    exitTime = fraction;
    return *this;
}

StateMachine::Transition& StateMachine::Transition::Fade(float seconds) {
    fade = seconds;
    return *this;
}

StateMachine::Transition& StateMachine::Transition::Restart() {
    restarts = true;
    return *this;
}

StateMachine::Transition& StateMachine::Transition::InStep() {
    keepsStep = true;
    return *this;
}

StateMachine::State& StateMachine::Add(std::string name, Clip clip) {
    // A plain state is one with a single variant and no parameter to choose by; the variant's
    // value of 0 plays no part.
    return Add(std::move(name), "", {{0, std::move(clip)}});
}

StateMachine::State& StateMachine::Add(std::string name, std::string_view floatParameter,
                                       std::vector<Variant> variants) {
    for (Variant& variant : variants) {
        // Indices are added in track order, because posing pairs `channels[track]` with
        // `Tracks()[track]`.
        for (const Clip::Track& track : variant.clip.Tracks()) variant.channels.push_back(ChannelOf(track));
    }
    const int parameter = floatParameter.empty() ? -1 : Declare(floatParameter, ParameterKind::Float);
    // The state joins the layer begun last; layers count from 0.
    states_.push_back({this, std::move(name), layerCount_ - 1, std::move(variants), parameter});
    return states_.back();
}

StateMachine::Transition& StateMachine::From(std::string_view source, std::string_view destination) {
    // Starts as a transition from any state; adding a source is what narrows it. An empty list of
    // sources would therefore leave it open to any state.
    Transition& transition = FromAny(destination);
    transition.sources.push_back(RequireState(source));
    return transition;
}

StateMachine::Transition& StateMachine::From(std::initializer_list<std::string_view> sources,
                                             std::string_view destination) {
    Transition& transition = FromAny(destination);
    for (std::string_view source : sources) transition.sources.push_back(RequireState(source));
    return transition;
}

StateMachine::Transition& StateMachine::FromAny(std::string_view destination) {
    transitions_.push_back({.machine = this, .destination = RequireState(destination)});
    return transitions_.back();
}

int StateMachine::Declare(std::string_view name, ParameterKind kind) {
    // A known name keeps its index and the kind it was first declared with; `kind` counts only for
    // a new one.
    if (const int known = FindParameter(name); known >= 0) return known;
    parameters_.push_back({std::string(name), kind});
    return static_cast<int>(parameters_.size()) - 1;
}

// The layer is part of the key, so two layers may each have an "Idle".
int StateMachine::FindState(std::string_view name, int layer) const {
    return IndexWhere(states_, [&](const State& state) { return state.layer == layer && state.name == name; });
}

int StateMachine::FindParameter(std::string_view name) const {
    return IndexWhere(parameters_, [&](const AnimatorParameter& parameter) { return parameter.name == name; });
}

// Clips that drive the same property of the same target share a channel, which lets their values
// be blended. Rotations of "Arm" in two clips get one index, whether keyed as angles or
// quaternions; a position track of "Arm" gets another.
int StateMachine::ChannelOf(const Clip::Track& track) {
    const int known = IndexWhere(channels_, [&](const Channel& channel) {
        return channel.property == track.property && channel.target == track.target;
    });
    if (known >= 0) return known;
    channels_.push_back({track.target, track.property});
    return static_cast<int>(channels_.size()) - 1;
}

int StateMachine::RequireState(std::string_view name) const {
    // Searches only the layer begun last, so a layer's transitions must be added before the next
    // `BeginLayer`.
    const int state = FindState(name, layerCount_ - 1);
    if (state >= 0) return state;
    Log::Error("A transition names the state '{}', which its layer does not have.", name);
    // An index of -1 must not reach a transition, so a wrong name ends the program while the
    // machine is being built.
    std::abort();
}

}  // namespace tide
