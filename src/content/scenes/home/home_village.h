#pragma once

namespace tide {

/// The eight grid areas with their obstacles, trees and mines.
void PlaceGridAreas();
/// Every building with its buy zone, and the window that upgrades them.
void PlaceVillage();

}  // namespace tide
