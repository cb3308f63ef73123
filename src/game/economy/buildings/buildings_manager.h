#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/prefab.h"
#include "engine/ui/sprite.h"
#include "game/economy/data/building_data.h"

namespace tide {

class FeedbackPlayer;
struct AllItemsData;

/// A building's place in the scene.
struct BuildingObject {
    std::string buildingName;
    Ref<Object> buildingObject;  ///< Its animator has the trigger "Bought".
    Ref<Object> buildingZone;    ///< Carries a `Buyzone`.
    Building_Scriptable* buildingData = nullptr;
};

struct BuildingObjects_Container {
    std::vector<BuildingObject> buildingObjects;
};

/// Shows each building of the home island as hidden, on sale or built.
class BuildingsManager : public Component {
public:
    AllItemsData* allItemsData = nullptr;
    BuildingsDataContainer_Scriptable* buildingsData = nullptr;
    Prefab buildingCompletedParticle;
    Ref<FeedbackPlayer> feedBacks;
    BuildingObjects_Container buildingObjects_Container;

    /// Call after changing a building's `buildingActive` or `buildingUnlocked`.
    void SearchAndSetData();
    BuildingObject* GetBuilding(std::string_view buildingID);
    /// Raises the building that has just been paid for, tells the quests and saves it.
    void BuildingCompleted(Building_Scriptable& building);
    /// The icon of the item with exactly that name, or none.
    Sprite GetSprite(std::string_view resourceInfo) const;

private:
    void OnStart() override { SearchAndSetData(); }
    void Raise(const BuildingObject& site);
};

}  // namespace tide
