/*
 * Runs a node that loses stages to hits and grows them back. A hit flashes a renderer, and only
 * after the flash takes a stage and throws loot, while an endless routine returns stages one at a
 * time. The two meet in `destroyIndex`, where 0 means a whole node, and both redraw the stages
 * after changing it.
 */
#include "game/economy/nodes/resource_script.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/feedback/feedback_player.h"
#include "engine/math/random.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "game/core/common/loot_kick.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/item_data.h"
#include "game/core/data/item_instance.h"
#include "game/core/data/tags.h"
#include "game/player/character/player.h"
#include "game/player/progression/perks_manger.h"

namespace tide {
namespace {

constexpr float kFlashSeconds = 0.1f;
constexpr float kRegrowthSeconds = 10;
constexpr float kFastRegrowthSeconds = 5;

}  // namespace

bool ResourceScript::IsNodeTag(std::string_view tag) {
    return tag == tags::kTree || tag == tags::kMine || tag == tags::kFruitTree;
}

void ResourceScript::OnStart() {
    gamePlayController_ = GamePlayController::Find();
    feedbacks = object().GetInChildren<FeedbackPlayer>();
    if (regenImageRoot) {
        regenImageRoot->SetActive(false);
        regenImageRoot->SetPosition(object().Position() + canvasOffset);
    }
    if (regenImage) regenImage->fillAmount = 0;
}

/// Here rather than at the start, since hiding a node ends its routines.
void ResourceScript::OnEnable() {
    // The check keeps a node to one loop; a second would give back stages twice as fast.
    if (!regrowth_.IsRunning()) regrowth_ = Start(TreePartsCreate());
}

bool ResourceScript::IsDepleted() const {
    const int stages = static_cast<int>(objectParts.size());
    // A tree's last part is its stump, which cannot be taken: with four parts a tree is depleted
    // at 3, a mine at 4.
    return destroyIndex >= (IsTree() ? stages - 1 : stages);
}

bool ResourceScript::CanCollect() const {
    if (IsDepleted()) return false;
    if (IsTree()) Log::Info("Resource wood:Can collect");
    return true;
}

void ResourceScript::OnHit(std::string_view type) {
    Log::Info("Hitted");
    if (IsDepleted()) return;
    const bool byPlayer = type == kByPlayer;
    if (!IsTree()) {
        // The depletion check above keeps this index in range, given a renderer for each stage.
        // The index moves only after the flash, so a second hit during it flashes the same
        // renderer.
        Start(Hit(meshRenderer[destroyIndex], byPlayer));
        return;
    }
    for (Renderer* renderer : meshRenderer) {
        if (renderer->object().IsActive()) Start(Hit(renderer, byPlayer));
    }
}

void ResourceScript::DestroyTree() {
    Log::Info("Destroyed");
}

Routine ResourceScript::Hit(Ref<Renderer> renderer, bool byPlayer) {
    renderer->material = hitMaterial;
    if (feedbacks) feedbacks->Play();
    for (ParticleEffect* effect : particles) effect->Play();
    co_await WaitSeconds(kFlashSeconds);

    // Restored before the depletion check, or a hit that came too late would leave the renderer in
    // its hit material.
    renderer->material = defaultMaterial;
    // Another hit may have taken the last stage during the flash.
    if (IsDepleted()) co_return;
    ++destroyIndex;
    ShowStages();
    for (int drops = CountDrops(byPlayer); drops > 0; --drops) TossLoot(resourcePrefab, resourceTransforms->Position());
}

// Gives one drop unless the player's tool sets another number. Fruit trees ignore tools, and so
// does a hit by anyone else.
int ResourceScript::CountDrops(bool byPlayer) const {
    if (!gamePlayController_) return 1;
    int drops = 1;
    if (byPlayer && resourceType != ResourceType::Apple) {
        const Player& player = *gamePlayController_->player;
        const ItemPtr& tool = IsTree() ? player.equippedAxe : player.equippedPickAxe;
        if (tool && tool->baseItemData) drops = std::max(tool->baseItemData->gatherAmount, 0);
    }
    // The perk's extra drop does not depend on who struck, and comes on top even of a tool amount
    // of 0.
    if (!IsTree() && Random().Range(0, 101) <= gamePlayController_->perksData->harvester.perksLevel) ++drops;
    return drops;
}

void ResourceScript::ShowStages() {
    for (int stage = 0; stage < static_cast<int>(objectParts.size()); ++stage) {
        // With three stages and an index of 1, a tree shows only part 1, while a mine shows parts
        // 1 and 2.
        objectParts[stage]->SetActive(IsTree() ? stage == destroyIndex : stage >= destroyIndex);
    }
}

Routine ResourceScript::TreePartsCreate() {
    while (true) {
        while (destroyIndex == 0) co_await WaitSeconds(0.25f);
        // The perk is looked up once for each stage, so unlocking it during a bar speeds up only
        // the next one.
        co_await FillBar(PerksManger::IsUnlocked(Perk::FastRegrowth) ? kFastRegrowthSeconds : kRegrowthSeconds);
        // Counts down from the value at the end of the bar, so a hit in the meantime is kept: 2
        // raised to 3 goes back to 2.
        destroyIndex = std::max(destroyIndex - 1, 0);
        ShowStages();
        if (feedbacks) feedbacks->Play();
    }
}

Routine ResourceScript::FillBar(float seconds) {
    if (!regenImageRoot || !regenImage) {
        // A node without a bar still takes the full time to regrow.
        co_await WaitSeconds(seconds);
        co_return;
    }
    regenImageRoot->SetPosition(object().Position() + canvasOffset);
    regenImageRoot->SetActive(true);
    regenImage->fillAmount = 0;
    co_await Tween(seconds, [this](float progress) { regenImage->fillAmount = progress; });
    regenImageRoot->SetActive(false);
}

}  // namespace tide
