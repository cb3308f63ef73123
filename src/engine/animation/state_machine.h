#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"

namespace tide {

enum class ParameterKind { Trigger, Bool, Float };

struct AnimatorParameter {
    std::string name;
    ParameterKind kind;
};

/// The states that an `Animator` can be in and the ways between them. Add states before the transitions that name
/// them; a parameter is declared by its first use.
///
///     StateMachine machine;
///     machine.Add("Idle");
///     machine.Add("Bought", Clip(0.4f).Scale("", {{0, 0}, {0.4f, 1, Ease::OutBack}}));
///     machine.FromAny("Bought").On("Bought").Restart().Fade(0);
class StateMachine {
public:
    /// One of the clips of a state. The one whose `value` is nearest to the state's float parameter plays.
    struct Variant {
        float value;
        Clip clip;
        std::vector<int> channels;  ///< For each track, its place in `Channels`. Filled in by the machine.
    };

    /// One property of one object that some clip drives.
    struct Channel {
        std::string target;
        Clip::Property property;
    };

    struct State {
        /// Multiplies the pace of the clip.
        State& Speed(float factor);
        State& SpeedFrom(std::string_view floatParameter);
        /// Makes the transitions of `FromAny` pass this state by, as for a death.
        State& Sheltered();

        StateMachine* machine;  ///< Valid only while the machine is being written.
        std::string name;
        int layer = 0;
        std::vector<Variant> variants;
        int variantParameter = -1;
        float speed = 1;
        int speedParameter = -1;
        bool isSheltered = false;
    };

    /// Taken when all its conditions hold. Of several, the one that was added first wins.
    struct Transition {
        /// Uses the trigger up, even when the destination is already playing.
        Transition& On(std::string_view trigger);
        Transition& When(std::string_view boolParameter, bool value = true);
        /// Waits until this much of the current clip has played.
        Transition& After(float fraction = 1);
        Transition& Fade(float seconds);
        /// Starts the destination over if it is already playing.
        Transition& Restart();
        /// Enters the destination as far in as the current clip is, so that legs keep their stride.
        Transition& InStep();

        struct Condition {
            int parameter;
            bool above;
            float threshold;
        };

        StateMachine* machine;     ///< Valid only while the machine is being written.
        std::vector<int> sources;  ///< None for any state.
        int destination = 0;
        std::vector<Condition> conditions;
        float exitTime = 0;
        float fade = 0.12f;
        bool restarts = false;
        bool keepsStep = false;
    };

    /// The first state of a layer is the one it starts in.
    State& Add(std::string name, Clip clip = Clip());
    State& Add(std::string name, std::string_view floatParameter, std::vector<Variant> variants);
    /// What is added from here on plays over the earlier layers, on the objects that its clips have tracks for.
    void BeginLayer() { ++layerCount_; }

    Transition& From(std::string_view source, std::string_view destination);
    Transition& From(std::initializer_list<std::string_view> sources, std::string_view destination);
    Transition& FromAny(std::string_view destination);
    /// Returns the parameter's index.
    int Declare(std::string_view name, ParameterKind kind);

    const std::vector<State>& States() const { return states_; }
    const std::vector<Transition>& Transitions() const { return transitions_; }
    const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
    const std::vector<Channel>& Channels() const { return channels_; }
    /// These answer -1 for an unknown name.
    int FindState(std::string_view name, int layer) const;
    int FindParameter(std::string_view name) const;

private:
    int ChannelOf(const Clip::Track& track);
    int RequireState(std::string_view name) const;

    int layerCount_ = 1;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<Channel> channels_;
};

}  // namespace tide
