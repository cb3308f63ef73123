/*
 * Takes an obstacle through its stages of destruction as it is hit. Each hit flashes the visible
 * mesh, then moves on one stage, reports to the area the obstacle stands in, drops loot and shows
 * the part for the new stage. The hit on the last stage hides the whole object.
 */
#include "game/economy/grid/grid_object_script.h"

#include "engine/core/log.h"
#include "engine/feedback/feedback_player.h"
#include "engine/math/random.h"
#include "engine/render/renderer.h"
#include "engine/scene/find.h"
#include "game/core/common/hit_flash.h"
#include "game/core/common/loot_kick.h"
#include "game/core/data/tags.h"
#include "game/economy/grid/grid_unlocker.h"
#include "game/player/character/player_combat.h"

namespace tide {
namespace {

constexpr float kFlashSeconds = 0.1f;
constexpr int kDungeonLootChance = 10;

}  // namespace

void GridObjectScript::OnCreate() {
    feedbacks_ = object().Get<FeedbackPlayer>();
    if (gridObject != GridObjectType::GridObject) return;
    // Relies on the scene's nesting: the grandparent is the area, and its place among its siblings
    // is its index in the unlocker's grids. Reordering the areas without the list would charge
    // hits to the wrong one.
    const Object& parentGrid = *object().Parent()->Parent();
    gridUnlocker_ = parentGrid.Parent()->Get<GridUnlocker>();
    gridIndex_ = parentGrid.SiblingIndex();
}

void GridObjectScript::OnHit() {
    for (const Ref<Renderer>& renderer : meshRenderer) {
        // Hidden renderers are left out because each routine started here counts as a full hit.
        if (renderer->object().IsActive()) Start(Hit(renderer));
    }
}

Routine GridObjectScript::Hit(Ref<Renderer> renderer) {
    if (feedbacks_) feedbacks_->Play();
    co_await HitFlash({renderer}, hitMaterial, defaultMaterial, kFlashSeconds);

    // Taken before the index moves. With three parts the first two hits lead to stages 1 and 2,
    // and the third leaves the index at 2 and clears the object. Without parts the first hit
    // clears it.
    const bool wasLastStage = destroyIndex + 1 >= std::ssize(objectParts);
    if (!wasLastStage) ++destroyIndex;
    ReportHit();
    Drop();
    if (lootsType == LootsType::Dungeon) DropDungeonLoot();

    Log::Info("{}", destroyIndex);
    for (int stage = 0; stage < std::ssize(objectParts); ++stage) objectParts[stage]->SetActive(stage == destroyIndex);
    if (wasLastStage) Clear();
}

void GridObjectScript::ReportHit() {
    // Obstacles of another kind never look up an unlocker, so their hits count towards no area.
    if (!gridUnlocker_) return;
    GridData& area = gridUnlocker_->gridsCollection.grids[gridIndex_];
    --area.gridHealth;
    gridUnlocker_->CheckGrid(area);
}

void GridObjectScript::Clear() {
    object().SetActive(false);
    if (auto* combat = FindWithTag<PlayerCombat>(tags::kPlayer)) combat->RemoveDestroyable(object());
}

void GridObjectScript::Drop() {
    if (objectType == Scripted::Random) {
        if (!resourcePrefabs.empty()) SpawnAndKick(Random().Pick(resourcePrefabs));
    } else if (objectsToDrop.droppedCount < std::ssize(objectsToDrop.objectPrefab)) {
        // The count moves through the list one prefab per hit; with two prefabs, a third hit drops
        // nothing. The random kind above has no such limit.
        SpawnAndKick(objectsToDrop.objectPrefab[objectsToDrop.droppedCount++]);
    }
}

void GridObjectScript::DropDungeonLoot() {
    if (!RollForLoot(kDungeonLootChance) || levelLoots.empty()) return;
    Instantiate(Random().Pick(levelLoots), object().Position() + kUp * 0.3f);
    // A second, independent pick, so one successful roll yields two pieces that may differ.
    SpawnAndKick(Random().Pick(levelLoots));
}

void GridObjectScript::SpawnAndKick(const Prefab& prefab) {
    KickLoot(prefab, object().Position() + kUp * offsetY);
}

}  // namespace tide
