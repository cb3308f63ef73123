#pragma once

#include "engine/core/event.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/ui/placement.h"
#include "engine/ui/sprite.h"

namespace tide {

class Image;

/// Shows the way to the current goal: over it while it is in view, and from the screen's edge while it is not.
class MissionPointerUI : public Component {
public:
    Ref<Object> visualRoot;       ///< An element of a screen canvas; it is what moves.
    Ref<Object> arrowBackground;  ///< Points down until it is turned.
    Ref<Image> targetSprite;
    Insets edgeBuffer = 50;  ///< Canvas units that it keeps from the screen's edges.
    bool autoHideOnModalOpen = true;
    Ref<Object> target;

    void StartMission(Object* goal, const Sprite& icon, Vec3 worldOffset = kUp * 2.0f, Vec2 screenOffset = {});
    void StopMission() { target = nullptr; }

    static int ModalWindowsOpen();
    static Event<int>& OnModalCountChanged();
    static void RegisterModalOpen();
    static void RegisterModalClose();
    /// Counts the open windows afresh.
    static void RecalculateModalWindows();

private:
    void OnLateFrame() override;
    void PointAt(Vec3 place);

    Vec3 worldOffset_;
    Vec2 screenOffset_;
};

/// Marks a modal window, under which the mission pointer hides.
class MissionPointerUIWindowRelay : public Component {
private:
    void OnEnable() override { MissionPointerUI::RegisterModalOpen(); }
    void OnDisable() override { MissionPointerUI::RegisterModalClose(); }
};

}  // namespace tide
