#pragma once

#include <string>

namespace tide {

class GamePlayController;
class Image;
class MissionPanelCameraPeek;
class Object;
class Slider;
class Text;

/// The panel at the top of the screen that tells what to do next.
struct MissionPanel {
    Object& root;
    Image& icon;
    Text& text;
    /// Without the bar, the text takes its room.
    Slider& bar;
    Text& count;
    /// Its button is named "Magnifier".
    MissionPanelCameraPeek& peek;
};

/// Gives the controller its mission pointer; the panels need it first.
void AddMissionPointer(GamePlayController& game);
/// It starts hidden.
MissionPanel AddMissionPanel(GamePlayController& game, std::string name);

}  // namespace tide
