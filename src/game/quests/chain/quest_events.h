#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/statics.h"

namespace tide {

struct Building_Scriptable;

/// How fights and building sites report progress to the quests.
class QuestEvents {
public:
    /// With the kind of enemy, and a number that tells it from the others of its kind.
    static Event<const std::string&, const std::string&>& OnEnemyKilled() { return Static<QuestEvents>().enemyKilled_; }
    /// With the level that the building has reached.
    static Event<Building_Scriptable&, int>& OnBuildingBuilt() { return Static<QuestEvents>().buildingBuilt_; }

    static void EnemyKilled(const std::string& enemyId, const std::string& instanceId) {
        OnEnemyKilled().Raise(enemyId, instanceId);
    }
    static void RaiseBuildingBuilt(Building_Scriptable& building, int level) {
        OnBuildingBuilt().Raise(building, level);
    }

private:
    Event<const std::string&, const std::string&> enemyKilled_;
    Event<Building_Scriptable&, int> buildingBuilt_;
};

}  // namespace tide
