#pragma once

#include <string>

#include "content/windows/kit/skin.h"
#include "engine/ui/placement.h"

namespace tide {

class Object;
class Slider;
class Text;

/// A bar that only displays; it runs from 0 to 1 and starts empty.
Slider& AddBar(Object& parent, std::string name, const Placement& placement, Tone tone = Tone::Green);
/// Words across a bar, such as "3/10", which its owner writes.
Text& AddBarText(Slider& bar, float fontSize = 18);
/// A bar with a handle to drag, best about 48 high.
Slider& AddSlider(Object& parent, std::string name, const Placement& placement, Tone tone = Tone::Gold);

}  // namespace tide
