#pragma once

// Windows are asked for by a name or a path, or by several with "|" between them, of which the first found counts.

#include <string>
#include <string_view>

#include "engine/scene/routine.h"

namespace tide {

class Object;

Object* FindWindow(std::string_view alternatives);
/// An inactive window counts as open while its canvas group or its animator says that it is.
bool IsWindowOpen(const Object* window);

// A time-out is in real seconds; 0 waits without limit.
Routine WaitWindowOpened(std::string name, float timeout = 0);
/// Ends at once when there is no such window.
Routine WaitWindowClosed(std::string name, float timeout = 0);

}  // namespace tide
