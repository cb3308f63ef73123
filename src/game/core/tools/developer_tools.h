#pragma once

// Small aids for building and testing scenes. Nothing in play depends on them.

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace tide {

class AimConstraint;
class GamePlayController;
class Image;
class NavAgent;
class Text;
struct ItemData_Scriptable;

/// Shows the smoothed frame time in the top-left corner, on a canvas that it makes for itself.
class FPSDisplay : public Component {
private:
    void OnStart() override;
    void OnFrame() override;

    float deltaTime_ = 0;
    Ref<Text> label_;
};

/// Gives an image one of several sprites at random.
class ColorChanger : public Component {
public:
    Ref<Image> background;
    std::vector<Sprite> sprites;

private:
    void OnStart() override;
};

/// Spins its object about its own vertical axis.
class RoatateScript : public Component {
private:
    void OnStep() override;
};

/// Logs whenever the navigation agent on its object is stopped or released.
class NavMeshAgentController : public Component {
public:
    /// `caller` is the name of the operation that asks, as the compiler fills it in.
    void SetIsStopped(bool stopped, const char* caller = __builtin_FUNCTION());

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<NavAgent> navMeshAgent_;
    bool previousIsStoppedState_ = false;
};

/// Cheats, for a developer's buttons.
class DeveloperFunctions : public Component {
public:
    Ref<GamePlayController> controller;

    /// Adds an item of any kind to the inventory, without saving.
    void AddCannon(ItemData_Scriptable* definition);
};

/// Follows a constraint's weight: a place for a breakpoint when it changes.
class ConstraintDebugger : public Component {
public:
    Ref<AimConstraint> target;
    float lastWeight = 0;

private:
    void OnStart() override { OnFrame(); }
    void OnFrame() override;
};

}  // namespace tide
