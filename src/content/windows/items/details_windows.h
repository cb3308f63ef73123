#pragma once

namespace tide {

class Inventory_Container;
class ItemDetailsWindow;
class Object;
class ResourceDetailsWindow;

// Each is a closed popup under the window that it serves.
ItemDetailsWindow& AddItemDetails(Inventory_Container& inventory);
ItemDetailsWindow& AddTradeDetails(Object& tradeWindow);
ResourceDetailsWindow& AddResourceDetails(Object& inventoryWindow);

}  // namespace tide
