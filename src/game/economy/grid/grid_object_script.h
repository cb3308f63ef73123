#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/prefab.h"

namespace tide {

class FeedbackPlayer;
class GridUnlocker;
class Renderer;

enum class LootsType { None, Dungeon };
enum class GridObjectType { GridObject, NotGridObject };
enum class Scripted { Random, Scripted };

struct ObjectsToDrop {
    std::vector<Prefab> objectPrefab;  ///< One for each hit, in order.
    int droppedCount = 0;
};

/// An obstacle that is broken one stage a hit, and throws loot each time. One that is part of an area is a
/// grandchild of the area's object.
class GridObjectScript : public Component {
public:
    LootsType lootsType = LootsType::None;
    GridObjectType gridObject = GridObjectType::GridObject;
    Scripted objectType = Scripted::Random;  ///< Whether drops come from `resourcePrefabs` or `objectsToDrop`.
    std::vector<Ref<Object>> objectParts;    ///< The stages, of which one is shown.
    std::vector<Ref<Renderer>> meshRenderer;
    Material hitMaterial = Material::Flash();
    Material defaultMaterial;
    int destroyIndex = 0;  ///< The stage that is shown.
    Ref<Object> pointer;   ///< Shown while its area is being cleared.
    std::vector<Prefab> resourcePrefabs;
    std::vector<Prefab> levelLoots;  ///< The rare extra loot of a dungeon obstacle.
    ObjectsToDrop objectsToDrop;
    float offsetY = 1.5f;  ///< How far above the obstacle's origin a drop starts.

    void OnHit();
    void SpawnAndKick(const Prefab& prefab);

private:
    void OnCreate() override;
    Routine Hit(Ref<Renderer> renderer);
    void ReportHit();
    void Clear();
    void Drop();
    void DropDungeonLoot();

    Ref<GridUnlocker> gridUnlocker_;
    int gridIndex_ = 0;
    Ref<FeedbackPlayer> feedbacks_;
};

}  // namespace tide
