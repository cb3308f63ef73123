/*
 * Answers icon requests from one shared map, which the first request fills by reading item names
 * as resource types.
 */
#include "game/core/data/resource_manager.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/storage/enum_names.h"
#include "game/core/data/all_items_data.h"

namespace tide {
namespace {

struct ResourceSprites {
    std::map<ResourceType, Sprite> resourceSprites;
};

}  // namespace

Sprite ResourceManager::GetResourceSprite(ResourceType type) {
    InitializeSprites();
    const auto& sprites = Static<ResourceSprites>().resourceSprites;
    if (const auto found = sprites.find(type); found != sprites.end()) return found->second;
    Log::Warning("Sprite for resource type {0} not found!", EnumName(type));
    return {};
}

void ResourceManager::InitializeSprites() {
    auto& sprites = Static<ResourceSprites>().resourceSprites;
    // Entries in the map mean it is already built, so later calls cost no scan.
    if (!sprites.empty()) return;
    for (const ItemData_Scriptable& definition : AllItemsData::Load().item) {
        // Items whose names are no resource type are passed over; if two share a name, the later
        // one's icon stays.
        if (const auto type = EnumFromName<ResourceType>(definition.itemName)) sprites[*type] = definition.itemSprite;
    }
}

}  // namespace tide
