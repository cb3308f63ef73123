#pragma once

namespace tide {

class GamePlayController;
class Object;
class ResourceContainer;

/// The armor store's catalogue and window, and the record of the older buy zones.
void AddVillageStores(GamePlayController& game);
/// The resource store's panel, which the store's pad opens; it makes no sale.
void AddResourceStoreWindow(GamePlayController& game);
/// One for the scene.
void AddBuildingUpgradeWindow(Object& parent);
/// Returns the window, hidden.
Object& AddWarehouseWindow(Object& parent, ResourceContainer& container, int workerLoad);

}  // namespace tide
