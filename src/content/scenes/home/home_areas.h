#pragma once

namespace tide {

class Object;

namespace home {

/// The wild growth that covers a grid area, and keeps walkers out of it, until it is switched off.
Object& PlaceThicket(Object& parent, int area);
/// The lanterns, fences and gardens of a grid area, to be switched on once it has been cleared.
Object& PlaceDressing(Object& parent, int area);
/// The same for the beach and the islet, which are never overgrown.
void DressOpenLand(Object& parent);

}  // namespace home
}  // namespace tide
