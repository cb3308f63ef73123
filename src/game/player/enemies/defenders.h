#pragma once

// The player's side, as enemies see it.

#include <functional>
#include <vector>

#include "engine/math/math.h"

namespace tide {

class Object;

/// Every soldier of the squad, and then the player.
std::vector<Object*> FindDefenders();
/// True for a soldier, and for the player while alive.
bool IsStanding(const Object& defender);
/// The same, unless the player hides.
bool IsExposed(const Object& defender);
/// Hits the player or a soldier; anything else is left alone.
void HitDefender(Object& defender, int damage);

struct Sighting {
    Object* target = nullptr;
    float sqrDistance = 0;  ///< To the nearest candidate in range, taken or not.
};

/// Goes through `candidates` in order; each that is nearer than all before it becomes the target if `accept` agrees.
Sighting FindNearest(const std::vector<Object*>& candidates, Vec3 from, float sqrRange,
                     const std::function<bool(const Object&)>& accept = {});

}  // namespace tide
