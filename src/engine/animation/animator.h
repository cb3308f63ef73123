#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/animation/state_machine.h"
#include "engine/scene/component.h"

namespace tide {

class AimConstraint;

/// Plays a `StateMachine` on its object and that object's descendants. Disabling it freezes it; deactivating its
/// object rewinds it. Unknown parameter and state names are ignored.
class Animator : public Component {
public:
    float speed = 1;
    /// Keeps playing at time scale 0, as windows must.
    bool realTime = false;
    /// For crowds: states and events run as ever, but objects move only for drawing and just before a bound event.
    /// Rules may then read what it moves inside those events, and nowhere else.
    bool posesOnDemand = false;
    /// Applied on top of each pose.
    Ref<AimConstraint> aim;

    Animator() = default;
    explicit Animator(StateMachine machine);
    explicit Animator(std::shared_ptr<const StateMachine> machine);
    void SetMachine(std::shared_ptr<const StateMachine> machine);

    /// Calls `action` at each clip event of that name, for as long as `owner` exists.
    void Bind(std::string event, const Tracked* owner, std::function<void()> action);
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Bind(std::string event, Owner* owner, Method method) {
        Bind(std::move(event), owner, [owner, method] { (owner->*method)(); });
    }
    /// Hands the float tracks of that name to `apply`; clips without one give `rest`.
    void BindFloat(std::string track, std::function<void(float)> apply, float rest = 0);

    /// A trigger stays set until a transition uses it or it is reset.
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    void ResetAllTriggers();
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetFloat(std::string_view name, float value);
    /// Also tells whether a trigger is set.
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    float GetFloat(std::string_view name) const;
    const std::vector<AnimatorParameter>& Parameters() const;
    bool HasParameter(std::string_view name, ParameterKind kind) const;

    /// During a cross-fade, the current state is the one being entered.
    std::string_view StateName(int layer = 0) const;
    bool IsInState(std::string_view name, int layer = 0) const { return StateName(layer) == name; }
    /// Seconds that the current clip takes at its state's pace.
    float StateLength(int layer = 0) const;
    /// How many times over the current clip has played; stops at 1 unless it loops.
    float NormalizedTime(int layer = 0) const;

    /// Starts a state from its beginning, whatever the transitions say.
    void Play(std::string_view state, int layer = 0, float fadeSeconds = 0);
    /// Returns to the first states, with every parameter at zero.
    void Rebind();
    /// Takes the transitions that are due, then plays on. The engine calls it each frame; `Update(0)` makes a
    /// trigger take effect at once.
    void Update(float seconds);
    /// Moves the objects to where the clips have them now.
    void Pose();

private:
    /// A clip that is playing. Each fades in over those before it in its layer.
    struct Motion {
        int state = 0;
        int variant = 0;
        float phase = 0;  ///< As `NormalizedTime`.
        float weight = 1;
        float fadeSeconds = 0;
        bool begun = false;
    };
    using Layer = std::vector<Motion>;

    struct Listener {
        std::string event;
        Lifeline owner;
        std::function<void()> action;
    };
    struct FloatBinding {
        std::string track;
        std::function<void(float)> apply;
        float rest;
    };
    /// Where a channel's value goes, and what it is relative to.
    struct Target {
        Ref<Object> object;
        int floatBinding = -1;
        Vec4 rest;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    const StateMachine::Variant& VariantOf(const Motion& motion) const;
    float PaceOf(const Motion& motion) const;
    int ChooseVariant(int state) const;
    void Enter(int state, float fadeSeconds, float phase);
    bool IsDue(const StateMachine::Transition& transition, const Motion& current) const;
    bool TakeTransitions();
    bool Advance(Layer& layer, float seconds, std::vector<std::string>& events);
    void CollectEvents(const Motion& motion, float endPhase, std::vector<std::string>& events) const;
    void Dispatch(const std::vector<std::string>& events);

    void FindTargets();
    void BlendLayer(const Layer& layer, std::vector<Vec4>& values) const;
    void Apply(const Target& target, Clip::Property property, Vec4 value) const;

    std::shared_ptr<const StateMachine> machine_;
    std::vector<float> values_;
    std::vector<Layer> layers_;
    std::vector<Listener> listeners_;
    std::vector<FloatBinding> floatBindings_;
    std::vector<Target> targets_;
    bool settled_ = false;  ///< Nothing is playing or due, so there is no work until a parameter changes.
    bool posed_ = false;
    bool listed_ = false;

    friend class Animation;
};

}  // namespace tide
