#pragma once

namespace tide {

struct AllItemsData;
struct AllShipsData;

/// Gives every type of ship its prefab and its picture, and every cannon item its prefab.
void DressShips(AllShipsData& ships, AllItemsData& items);

}  // namespace tide
