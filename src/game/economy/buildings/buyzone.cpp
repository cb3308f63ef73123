/*
 * Shows what a building still lacks and completes it when everything is paid. SetData gives each
 * row its icon, shows the canvas and passes on to SetCountResources, which is also the entry point
 * after a payment. That method refreshes the missing amounts, and once spent and required
 * materials agree it marks the building unlocked and hands it to BuildingsManager.
 */
#include "game/economy/buildings/buyzone.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/find.h"
#include "engine/storage/enum_names.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/data/all_items_data.h"
#include "game/economy/buildings/buildings_manager.h"

namespace tide {
namespace {

/// A material is named by its kind, whose spelling need not match the item's letter for letter.
Sprite IconOf(const AllItemsData& database, std::string_view material) {
    // The comparison ignores case, so "wood" finds "Wood", but spaces still count.
    const auto item = std::ranges::find_if(
        database.item, [&](const ItemData_Scriptable& each) { return EqualsIgnoringCase(each.itemName, material); });
    return item == database.item.end() ? Sprite() : item->itemSprite;
}

}  // namespace

void Buyzone::SetData() {
    const BuildingsManager& manager = *FindFirst<BuildingsManager>();
    for (std::size_t i = 0; i < RowCount(); ++i) {
        const std::string_view material = EnumName(buildingData->resourceRequired[i].resourceType);
        const RequiredMaterials& row = requiredMaterialsGo[i];
        row.materialImage->sprite = IconOf(*manager.allItemsData, material);
        if (!row.materialImage->sprite) Log::Warning("Item {} не найден в AllItemsData", material);
    }
    if (buildingCanvas) buildingCanvas->SetActive(true);
    SetCountResources();
}

void Buyzone::SetCountResources() {
    for (std::size_t i = 0; i < RowCount(); ++i) {
        const int missing = buildingData->GetRemaining(buildingData->resourceRequired[i].resourceType);
        requiredMaterialsGo[i].requiredMaterial_Text->text = std::to_string(missing);
        // A row disappears once its material is paid in full.
        requiredMaterialsGo[i].materialsParent->SetActive(missing > 0);
    }
    // The unlocked flag makes completion happen once, however often this is called afterwards.
    if (buildingData->buildingUnlocked || !AreMaterialsEqual()) return;
    buildingData->buildingActive = false;
    // Both flags change before the call below, since BuildingCompleted saves the building.
    buildingData->buildingUnlocked = true;
    FindFirst<BuildingsManager>()->BuildingCompleted(*buildingData);
}

// Order does not matter, but counts must be equal. With 10 of one material and 5 of another
// required, 10 and 4 spent is not enough, nor is a list in which one of them is absent.
bool Buyzone::AreMaterialsEqual() const {
    const auto& spent = buildingData->resourcesSpend;
    const auto isPaid = [&](const BuildingRequiredMaterials& required) {
        const auto paid = std::ranges::find(spent, required.resourceType, &BuildingRequiredMaterials::resourceType);
        return paid != spent.end() && paid->resourceCount == required.resourceCount;
    };
    return spent.size() == buildingData->resourceRequired.size() &&
           std::ranges::all_of(buildingData->resourceRequired, isPaid);
}

std::size_t Buyzone::RowCount() const {
    // The shorter list sets the limit, so neither is read past its end. Materials beyond the last
    // row are not shown but still count in AreMaterialsEqual.
    return std::min(buildingData->resourceRequired.size(), requiredMaterialsGo.size());
}

}  // namespace tide
