#pragma once

#include "engine/ui/placement.h"

namespace tide {

class Inventory_Container;
class Object;

/// A picture of the hero as he is dressed, between the slots of what he wears.
void AddPaperDoll(Inventory_Container& inventory, Object& parent, const Placement& placement);

}  // namespace tide
