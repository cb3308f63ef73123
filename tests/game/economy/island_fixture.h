/*
 * Runs the game on top of its test base and reaches village buildings by name. Site finds the
 * building, PartOf takes a component from it, and StandOn puts the hero on one of its pads before
 * letting the game run.
 */
#pragma once

#include <algorithm>
#include <string_view>

#include "engine/navigation/nav_agent.h"
#include "engine/scene/find.h"
#include "game/core/data/resources_data.h"
#include "game/economy/buildings/buildings_manager.h"
#include "game/player/character/player.h"
#include "tests/support/test_game.h"

namespace tide {

/// The real game, with short ways to the village.
class IslandGame : public TestGame {
public:
    using TestGame::TestGame;

    static BuildingObject& Site(std::string_view name) {
        auto& sites = FindFirst<BuildingsManager>()->buildingObjects_Container.buildingObjects;
        // The search result is dereferenced unchecked, so the name must match a listed building
        // exactly.
        return *std::ranges::find(sites, name, &BuildingObject::buildingName);
    }
    template <class T>
    static T& PartOf(std::string_view name) {
        return *Site(name).buildingObject->GetInChildren<T>(Among::All);
    }

    int Stock(std::string_view resource) const { return (*this)->resourcesData->GetResourceAmount(resource); }
    void StandAt(Vec3 place, float seconds) {
        (*this)->player->navMeshAgent->Warp(place);
        // Time has to pass after the warp for the game to react to the hero's new place.
        RunSeconds(seconds);
    }
    void StandOn(std::string_view building, std::string_view pad, float seconds) {
        StandAt(Site(building).buildingObject->FindChild(pad)->Position(), seconds);
    }
};

}  // namespace tide
