#pragma once

#include <string>

#include "content/windows/kit/skin.h"
#include "engine/ui/placement.h"

namespace tide {

class Button;
class FloatingJoystick;
class Object;
class Text;
class Toggle;

/// A button shows an icon, words, or both side by side.
struct ButtonLook {
    /// The localization key of its words.
    std::string key;
    std::string icon;
    Tone tone = Tone::Green;
    bool round = false;
    /// Gives it words that its owner writes, such as a price; see `ButtonText`.
    bool writable = false;
    float fontSize = 26;
};

/// 60 to 72 units is a good height. The button's own graphic is its background.
Button& AddButton(Object& parent, std::string name, const Placement& placement, const ButtonLook& look);
/// The words on a button that has any.
Text& ButtonText(const Button& button);
/// Makes any element answer taps, with the kit's press and tick.
Button& MakeButton(Object& object);

/// A switch, best about 96 x 48.
Toggle& AddToggle(Object& parent, std::string name, const Placement& placement);

/// A button for a row of tabs, which shares the row's width. It lights up when it is tapped and its siblings go out;
/// the first starts lit.
Button& AddTab(Object& row, std::string name, const std::string& key, std::string icon = {});
/// Lights a tab without a tap.
void SelectTab(Object& tab);

/// A red dot on the top-right corner of `parent`, with a count or a mark in it. Show and hide the text's parent.
Text& AddBadge(Object& parent, std::string text = "!");

/// A joystick that answers all over `parent`.
FloatingJoystick& AddJoystick(Object& parent);

}  // namespace tide
