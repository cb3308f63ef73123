#pragma once

#include <functional>
#include <string>

namespace tide {

class Button;
class Object;
struct Placement;

/// A button labelled with the name of what it calls, which is what a developer looks for and needs no translating.
Button& AddCommand(Object& parent, const std::string& name, const Placement& placement, std::function<void()> action);

}  // namespace tide
