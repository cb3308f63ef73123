#pragma once

#include "engine/scene/component.h"

namespace tide {

class Button;
class GamePlayController;
class MissionPointerUI;
class QuestManager;

/// The magnifier of a task or quest panel: it takes the camera to the goal and back.
class MissionPanelCameraPeek : public Component {
public:
    Ref<GamePlayController> gpc;
    Ref<QuestManager> questManager;  ///< When set, it alone says where the goal is, unless there is an override.
    Ref<MissionPointerUI> missionPointer;
    Ref<Object> magnifierIcon;
    Ref<Button> panelButton;
    float checkInterval = 0.25f;  ///< Seconds, as is the hold.
    float holdTime = 1;
    bool lockPlayerControl = true;

    void SetOverrideTarget(Object* target);
    bool HasTarget() const { return Target() != nullptr; }
    void PeekAtMissionTarget() { PeekAt(Target()); }
    void PeekAt(Object* target);

    /// The camera's round trip itself. Start it on the controller, so that nothing can cut it short.
    static Routine Visit(Ref<GamePlayController> game, Ref<Object> target, float holdSeconds, bool lockControl);

private:
    void OnEnable() override;
    void OnDisable() override { availabilityCR_.Stop(); }

    Object* Target() const;
    void Refresh();
    Routine WatchAvailability(float interval);
    Routine Peek(Ref<Object> target, float holdSeconds);

    bool busy_ = false;
    RoutineHandle availabilityCR_;
    Ref<Object> overrideTarget_;
};

}  // namespace tide
