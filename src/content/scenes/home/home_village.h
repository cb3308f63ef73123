#pragma once

namespace tide {

/// The eight grid areas with their obstacles, trees and mines.
void PlaceGridAreas();
/// Every building with its buy zone, the window that upgrades them, and the resource store.
void PlaceVillage();

}  // namespace tide
