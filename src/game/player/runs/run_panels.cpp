/*
 * Fills the panels around a raid: the price before it, and the reward and summary after it. The
 * attack panel works out its price when it is enabled and keeps it in `reqIron` and `reqWood`,
 * which `MaterialsSpend` later charges. The cleared panel grants its experience and saves while it
 * is being created.
 */
#include "game/player/runs/run_panels.h"

#include <string>

#include <fmt/core.h>

#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/common/affordable.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/game_data.h"
#include "game/core/data/resources_data.h"
#include "game/core/localization/localization_manager.h"
#include "game/core/save/save_controller.h"
#include "game/core/sound/sound_manager.h"
#include "game/player/progression/experience_controller.h"
#include "game/player/runs/collected_at_scene.h"

namespace tide {

void IslandScript::OnCreate() {
    gamePlayController = GamePlayController::Find();
    const int level = gamePlayController->gameData->currentWorldLevel;
    // World level 3 gives 3 * 10 + 100 = 130 experience, and the scroll label reads +4.
    const int experience = level * 10 + 100;
    experienceCount->text = fmt::format("+{}", experience);
    scrollsCount->text = fmt::format("+{}", level + 1);

    gamePlayController->experienceController->AddExperience(experience);
    // The save follows the grant; the other way round it would record the state from before the
    // reward.
    gamePlayController->saveController->SaveGameData();
    gamePlayController->soundManager->musicSource->Stop();
}

void IslandScript::PopUpSound() {
    gamePlayController->soundManager->PopUpBubble();
}

void IslandScript::EnemyIslandComplete() {
    gamePlayController->soundManager->EnemyIslandComplete();
}

void WorldPassedScript::ShowCollected() {
    // The routine is started on the counter component, so it belongs to that one and not to this
    // panel.
    collectedAtScene->Start(collectedAtScene->Present(passed));
}

void AttackPanel::OnEnable() {
    gamePlayController = GamePlayController::Find();
    const int level = gamePlayController->gameData->currentWorldLevel;
    const int iron = gamePlayController->resourcesData->GetResourceAmount("iron");
    const int wood = gamePlayController->resourcesData->GetResourceAmount("wood");
    // With a `defaultiron` of 5 at world level 3 the price is 8 iron; owning exactly 8 is enough.
    reqIron = defaultiron + level;
    reqWood = defaultwood + level;

    currentWorldLevel->text = fmt::format("{} {}", Localized("raid.world"), level);
    allIron->text = std::to_string(iron);
    allWood->text = std::to_string(wood);
    requieredIron->text = std::to_string(reqIron);
    requieredWood->text = std::to_string(reqWood);
    TintAmount(*allIron, iron >= reqIron);
    TintAmount(*allWood, wood >= reqWood);
    attackButton->interactable = iron >= reqIron && wood >= reqWood;
}

// Charges the price stored by the last `OnEnable` without checking the stock again. The check lies
// in the attack button, which can be pressed only while both materials suffice.
void AttackPanel::MaterialsSpend() {
    gamePlayController->resourcesData->AddResourceAmount("iron", -reqIron);
    gamePlayController->resourcesData->AddResourceAmount("wood", -reqWood);
    gamePlayController->saveController->SaveResources();
}

}  // namespace tide
