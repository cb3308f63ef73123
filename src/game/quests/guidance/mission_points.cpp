/*
 * Finds mission points by ID, and ties the registry's entries to scene objects by name. The
 * registry binds once when created and again after each scene load while it is enabled; the
 * database only answers lookups and has no link to the scene.
 */
#include "game/quests/guidance/mission_points.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"

namespace tide {

void MissionPointsRegistry::OnEnable() {
    Scenes::OnLoaded().Subscribe(this, [this](const Scene&) { RebindTargets(); });
}

void MissionPointsRegistry::OnDisable() {
    Scenes::OnLoaded().Unsubscribe(this);
}

// The first entry with the ID wins. The pointer leads into `missionPoints`, so it must not be kept
// across a change to that vector.
MissionPointsRegistry::MissionPointEntry* MissionPointsRegistry::GetPoint(std::string_view pointID) {
    const auto found = std::ranges::find(missionPoints, pointID, &MissionPointEntry::pointID);
    return found == missionPoints.end() ? nullptr : &*found;
}

void MissionPointsRegistry::RebindTargets() {
    for (MissionPointEntry& point : missionPoints) {
        // A live target is kept, so a further load only fills the gaps, and entries without a name
        // are passed over without a warning.
        if (point.target || point.sceneObjectName.empty()) continue;
        point.target = FindNamed(point.sceneObjectName);
        if (!point.target)
            Log::Warning("⚠ MissionPointsRegistry: Не найден объект {} на сцене!", point.sceneObjectName);
    }
}

const MissionPoint* MissionPointsDatabase::GetPoint(std::string_view pointID) const {
    const auto found = std::ranges::find(points, pointID, &MissionPoint::pointID);
    return found == points.end() ? nullptr : &*found;
}

std::vector<MissionPoint> MissionPointsDatabase::Search(std::string_view text) const {
    std::vector<MissionPoint> found;
    for (const MissionPoint& point : points) {
        // Both sides are lowered, and matches are returned as copies in catalogue order.
        if (Contains(ToLower(point.displayName), ToLower(text))) found.push_back(point);
    }
    return found;
}

}  // namespace tide
