// The enemies that a quest brings with it.

#include <algorithm>

#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_mesh.h"
#include "game/quests/chain/quest_manager.h"
#include "game/quests/data/quest_data.h"
#include "game/quests/guidance/mission_points.h"

namespace tide {
namespace {

constexpr int kScatterAttempts = 20;
constexpr float kNavMeshReach = 2;

/// A prefab for each enemy of the point, in the order of its entries.
std::vector<const Prefab*> EnemiesOf(const SpawnPointEnemies& point) {
    // Entries of 2 and 1 give three pointers, the first two alike. They point into the quest's
    // data and own nothing. An entry without a prefab, or with a count of zero or less, adds none.
    std::vector<const Prefab*> enemies;
    for (const EnemySpawnData& entry : point.enemies) {
        if (entry.enemyPrefab) enemies.insert(enemies.end(), std::max(0, entry.count), &entry.enemyPrefab);
    }
    return enemies;
}

}  // namespace

/// Those that have been killed already stay dead: as many are left out, from the first on.
void QuestManager::SpawnQuestEnemiesWithScatter(const QuestData_Scriptable& quest) const {
    // The kills are used up point by point. With 5 killed and points of 3 and 4 enemies, the first
    // point spawns none, and the second leaves out 2 and spawns 2.
    int killed = currentProgress;
    for (const SpawnPointEnemies& point : quest.spawnPointsData) {
        std::vector<const Prefab*> enemies = EnemiesOf(point);
        const int leftOut = std::min(killed, static_cast<int>(enemies.size()));
        enemies.erase(enemies.begin(), enemies.begin() + leftOut);
        killed -= leftOut;

        // Looked up only after the subtraction, so a point that is absent from this scene still
        // takes its share of the kills.
        const Object* center = GetMissionPointTransform(point.missionPointID);
        if (!center) continue;
        const std::vector<Vec3> positions = GenerateScatterPositions(
            center->Position(), static_cast<int>(enemies.size()), std::max(0.0f, point.spawnRadius),
            std::max(0.0f, point.minSpacing), point.clampToNavMesh);
        for (std::size_t i = 0; i < enemies.size(); ++i) Instantiate(*enemies[i], positions[i]);
    }
}

// Unlike the scattered spawning, this ignores currentProgress and the radius, and gives each enemy
// the point's rotation as well.
void QuestManager::SpawnQuestEnemies(const QuestData_Scriptable& quest) const {
    if (quest.spawnPointsData.empty()) return Log::Warning("⚠ No spawn points data in quest {}", quest.questName);
    if (!missionPointsRegistry) return Log::Warning("⚠ No MissionPointsRegistry found in scene!");
    for (const SpawnPointEnemies& point : quest.spawnPointsData) {
        const Object* spot = GetMissionPointTransform(point.missionPointID);
        if (!spot) {
            Log::Warning("⚠ Mission point {} not found or has no target!", point.missionPointID);
            continue;
        }
        for (const Prefab* enemy : EnemiesOf(point)) Instantiate(*enemy, spot->Position(), spot->Rotation());
    }
}

// Returns exactly total positions, which lets the caller index them alongside its enemies; a total
// of zero gives an empty list.
std::vector<Vec3> QuestManager::GenerateScatterPositions(Vec3 center, int total, float radius, float minSpacing,
                                                         bool clampToNavMesh) {
    std::vector<Vec3> positions;
    const auto findRoom = [&] {
        for (int attempt = 0; attempt < kScatterAttempts; ++attempt) {
            const Vec2 offset = Random().InsideUnitCircle() * radius;
            Vec3 candidate = center + Vec3{offset.x, 0, offset.y};
            // The candidate is moved onto the mesh before the spacing is measured, so distances
            // hold for the final places. A miss uses up an attempt.
            if (clampToNavMesh && !TrySampleOnNavMesh(candidate, kNavMeshReach, candidate)) continue;
            // Squares are compared to spare a root: with a spacing of 2, a neighbour 1.5 away
            // gives 2.25 against 4 and is too close. A spacing of 0 refuses nothing.
            const auto crowds = [&](Vec3 taken) { return SqrLength(taken - candidate) < minSpacing * minSpacing; };
            if (std::ranges::none_of(positions, crowds)) return candidate;
        }
        // Neither the spacing nor the mesh is checked for the centre, so several enemies may share
        // it.
        return center;
    };
    while (std::ssize(positions) < total) positions.push_back(findRoom());
    return positions;
}

bool QuestManager::TrySampleOnNavMesh(Vec3 desired, float maxDistance, Vec3& result) {
    const std::optional<Vec3> nearest = NavMesh::SamplePosition(desired, maxDistance);
    result = nearest.value_or(desired);
    return nearest.has_value();
}

}  // namespace tide
