#pragma once

#include <string>

#include "content/windows/kit/skin.h"
#include "engine/ui/placement.h"

namespace tide {

class Button;
class Object;
class Text;

/// The sorting orders of the screen canvases, back to front.
struct CanvasOrder {
    static constexpr int kJoystick = -10;
    static constexpr int kHud = 10;
    static constexpr int kCinematic = 20;  ///< Letterbox bars and chapter titles.
    static constexpr int kWindow = 30;
    static constexpr int kPopup = 40;  ///< Details and questions, over a window.
    static constexpr int kDialog = 45;
    static constexpr int kReward = 50;
    static constexpr int kToast = 60;
    static constexpr int kTutorial = 70;  ///< Hints and the pointing finger.
    static constexpr int kLoading = 90;
    static constexpr int kConsole = 100;
};

/// What a window's red cross does.
enum class Closing {
    Hides,   ///< Deactivates the window's root.
    Custom,  ///< Nothing, until its owner subscribes.
    None,    ///< There is no cross: the window has a button of its own.
};

struct WindowOptions {
    /// Empty when the owner writes the title.
    std::string titleKey;
    /// Of the panel; up to 516 x 860 fits every screen. The body is 52 narrower and 84 shorter.
    Vec2 size{480, 560};
    Tone tone = Tone::Blue;
    int order = CanvasOrder::kWindow;
    Closing closing = Closing::Hides;
    std::string closeName = "Close";
    /// Dims the screen behind it and stops the pointer there. Without that, the player can walk away from it.
    bool modal = true;
    /// Which point of the screen it sits at, and how far from it.
    Vec2 pin = Pin::kCenter;
    Vec2 offset;
};

struct Window {
    /// Activate it to open the window.
    Object& root;
    Object& panel;
    /// The free area, inside the frame and under the ribbon.
    Object& body;
    Text& title;
    /// Null with `Closing::None`.
    Button* close;
};

/// A framed panel with a title ribbon, which pops in when it is shown. It starts hidden.
Window AddWindow(Object& parent, std::string name, const WindowOptions& options);

/// Makes the window's panel a column that is as tall as its rows, and returns it to be filled in place of the body.
Object& FitToRows(const Window& window, float spacing);

/// A canvas of its own that covers the screen, for whatever is not a framed window.
Object& AddScreen(Object& parent, std::string name, int order);
/// Dims all of `screen`, and stops the pointer.
Object& AddBackdrop(Object& screen, float opacity = 0.6f);
/// Whether a window that is open dims the screen behind it.
bool IsScreenDimmed();
/// A banner with folded ends, 72 high. With an empty key its owner writes the words.
Text& AddRibbon(Object& parent, const std::string& key, const Placement& placement, Tone tone = Tone::Blue);

}  // namespace tide
