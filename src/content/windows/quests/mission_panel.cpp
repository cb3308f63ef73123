/*
 * Builds the marker that points to the mission's target and the panel that states the task, and
 * wires their widgets to the components that drive them. `AddMissionPointer` has to run first,
 * because each panel takes the controller's pointer as it is at that moment and hands it to its
 * camera peek.
 */
#include "content/windows/quests/mission_panel.h"

#include "content/windows/hud.h"
#include "content/windows/kit/kit.h"
#include "game/core/controller/game_play_controller.h"
#include "game/quests/guidance/mission_panel_camera_peek.h"
#include "game/quests/guidance/mission_pointer_ui.h"

namespace tide {

void AddMissionPointer(GamePlayController& game) {
    // Over the display, whose counters would hide it in the top right corner.
    Object& screen = AddScreen(game.object(), "MissionPointer", CanvasOrder::kHud + 1);
    MissionPointerUI& pointer = screen.Add<MissionPointerUI>();
    game.missionPointerUI = pointer;
    // Clear of the task and the countdown above, the buttons at either side, and the weapon below.
    pointer.edgeBuffer = {142, 244, 142, 200};

    Object& marker = AddElement(screen, "Marker", Sized(64, 64));
    // Only the marker is hidden; the screen with the `MissionPointerUI` stays active, so the
    // component can go on working and show the marker again.
    marker.SetActive(false);
    marker.Add<PopIn>(0.2f);
    pointer.visualRoot = marker;
    // The bobbing sits on a child of its own, so it and the marker's pop-in do not drive the same
    // object.
    Object& body = AddElement(marker, "Body");
    body.Add<IdleMotion>(IdleMotion::Kind::Bob);
    pointer.arrowBackground = AddImage(body, "Arrow", Sized(128, 128), Sprite("mission_pointer")).object();
    pointer.targetSprite = AddIcon(body, {}, Sized(44, 44));
}

MissionPanel AddMissionPanel(GamePlayController& game, std::string name) {
    Object& root = AddPanel(GetHudDock(game, HudDock::Task), std::move(name), Filling({0, 2}), Surface::Card);
    root.SetActive(false);
    root.Add<PopIn>(0.5f);

    Object& well = AddPanel(root, "Well", Pinned(Pin::kLeft, {8, 1}, {64, 64}), Surface::Well);
    Image& icon = AddIcon(well, {}, Filling(5));
    // The left inset of 82 clears the well, which ends at 72; the right one of 72 clears the
    // magnifier, which takes up 65.
    Object& column = AddColumn(root, "Column", Filling({82, 7, 72, 11}), 2);
    // With no height of its own, the text gets what the bar's fixed 22 leaves in the column.
    Text& text = AddText(column, "Text", Sized(0, 0), kHeadingText.Size(21).Left());
    Slider& bar = AddBar(column, "Progress", Sized(0, 22));

    Button& magnifier = AddButton(root, "Magnifier", Pinned(Pin::kRight, {-9, 1}, {56, 58}),
                                  {.icon = "magnifier", .tone = Tone::Blue, .round = true});
    MissionPanelCameraPeek& peek = root.Add<MissionPanelCameraPeek>();
    peek.gpc = game;
    peek.missionPointer = game.missionPointerUI;
    peek.magnifierIcon = magnifier.object();
    peek.panelButton = magnifier;
    magnifier.onClick.Subscribe(&peek, &MissionPanelCameraPeek::PeekAtMissionTarget);
    return {root, icon, text, bar, AddBarText(bar), peek};
}

}  // namespace tide
