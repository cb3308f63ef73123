#pragma once

#include "engine/scene/component.h"

namespace tide {

/// Keeps the controller's object across scenes. The copy that comes with each later home island destroys itself.
class DontDestroy : public Component {
private:
    void OnCreate() override;
};

/// Hides an object when a button or an animation event says so.
class DisableScript : public Component {
public:
    Ref<Object> referenceGo;

    void DisableGO();
};

/// A debugging aid: logs who deactivated its object.
class DisableTracker : public Component {
private:
    void OnDisable() override;
};

}  // namespace tide
