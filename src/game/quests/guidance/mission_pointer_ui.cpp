/*
 * Moves the goal pointer in each late frame and keeps the count of open modal windows that can
 * hide it. `StartMission` only stores the goal, its icon and the offsets; `OnLateFrame` then
 * decides whether the pointer shows, and `PointAt` turns the goal's world position into a place on
 * the canvas. The modal count is a single static shared by all pointers, so window relays can
 * change it without knowing one.
 */
#include "game/quests/guidance/mission_pointer_ui.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"

namespace tide {
namespace {

struct ModalWindows {
    int open = 0;
    Event<int> onChanged;
};

// Clamped at zero, so a close without a matching open cannot cancel the next open. Listeners are
// told even when the number stays the same.
void SetModalCount(int count) {
    ModalWindows& windows = Static<ModalWindows>();
    windows.open = std::max(count, 0);
    windows.onChanged.Raise(windows.open);
}

/// Where a line from the middle of `area` leaves it.
Vec2 EdgePoint(const Rect& area, Vec2 direction) {
    // `direction` need not have unit length. With an area of 800 by 600 and direction (800, 300),
    // reach is (0.5, 1); the smaller factor gives an offset of (400, 150), on the right edge. The
    // floor of 1e-4 avoids division by zero for a straight direction.
    const Vec2 reach = area.Size() / 2.0f / glm::max(glm::abs(direction), Vec2(1e-4f));
    return area.Center() + direction * std::min(reach.x, reach.y);
}

}  // namespace

void MissionPointerUI::StartMission(Object* goal, const Sprite& icon, Vec3 worldOffset, Vec2 screenOffset) {
    target = goal;
    worldOffset_ = worldOffset;
    screenOffset_ = screenOffset;
    if (targetSprite) targetSprite->sprite = icon;
}

int MissionPointerUI::ModalWindowsOpen() {
    return Static<ModalWindows>().open;
}

Event<int>& MissionPointerUI::OnModalCountChanged() {
    return Static<ModalWindows>().onChanged;
}

void MissionPointerUI::RegisterModalOpen() {
    SetModalCount(ModalWindowsOpen() + 1);
    Log::Info("Modal Open {0}", ModalWindowsOpen());
}

void MissionPointerUI::RegisterModalClose() {
    SetModalCount(ModalWindowsOpen() - 1);
    Log::Info("Modal Close {0}", ModalWindowsOpen());
}

void MissionPointerUI::RecalculateModalWindows() {
    SetModalCount(static_cast<int>(std::ranges::count_if(FindAll<MissionPointerUIWindowRelay>(), &Component::IsLive)));
}

void MissionPointerUI::OnLateFrame() {
    if (!visualRoot) return;
    const bool covered = autoHideOnModalOpen && ModalWindowsOpen() > 0;
    // Without a goal the root is switched off here, so the next line reads `target` only when
    // there is one.
    visualRoot->SetActive(target && !covered);
    if (visualRoot->IsActive()) PointAt(target->Position() + worldOffset_);
}

void MissionPointerUI::PointAt(Vec3 place) {
    const Camera& camera = Camera::Main();
    const float scale = Canvas::ScreenScale();
    // Dividing by the canvas scale turns pixels into canvas units, the unit of `edgeBuffer` and of
    // the point below.
    const Rect area = edgeBuffer.Shrink({{}, Camera::ScreenSize() / scale});
    const Vec3 projected = camera.WorldToScreen(place);
    const bool inFront = projected.z > camera.nearClip;

    Vec2 point = Vec2(projected) / scale + screenOffset_;
    Vec2 direction{0, -1};
    if (!inFront || !area.Contains(point)) {
        // The projection of a place behind the camera comes out mirrored, so the direction is then
        // taken from the camera's own right and up axes.
        const Vec3 fromCamera = place - camera.position;
        direction =
            inFront ? point - area.Center() : Vec2(Dot(fromCamera, camera.Right()), Dot(fromCamera, camera.Up()));
        point = EdgePoint(area, direction);
    }
    Element::Of(*visualRoot).SetPlacement(Centered(Pin::kBottomLeft, point, Element::Of(*visualRoot).size));
    // Measured from straight down: direction (0, -1) gives 0 degrees and (1, 0) gives 90.
    arrowBackground->SetLocalRotation(Euler(0, 0, glm::degrees(std::atan2(direction.x, -direction.y))));
}

}  // namespace tide
