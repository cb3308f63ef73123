// Small services that other features and the interface's buttons reach through the controller.

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/feedback/feedback_player.h"
#include "engine/render/particles.h"
#include "engine/scene/find.h"
#include "engine/ui/button.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/common/awaited_click.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/game_data.h"
#include "game/core/data/resources_data.h"
#include "game/core/data/tags.h"
#include "game/core/interface/feedbacks_controller.h"
#include "game/core/interface/widgets.h"
#include "game/core/save/save_controller.h"
#include "game/core/sound/sound_manager.h"
#include "game/economy/inventory/inventory_container.h"
#include "game/player/army/army_man_script.h"
#include "game/player/character/player.h"
#include "game/player/data/army_data.h"
#include "game/player/enemies/enemy_script.h"
#include "game/player/enemies/enemy_type.h"
#include "game/quests/guidance/mission_pointer_ui.h"

namespace tide {
namespace {

// Keeps the emptied indicator on screen for a moment before FillCooldown hides it.
constexpr float kCooldownLingerSeconds = 0.2f;

// Lets the button and dialog methods below work in scenes where their panel is not set.
void Show(Object* panel, bool shown) {
    if (panel) panel->SetActive(shown);
}

}  // namespace

// Does nothing unless both the bar and an EnemyScript on the boss or below it are found. The
// boss's present health serves as maximum and as value, so the bar starts full; BossHealthBarShow
// then moves the value alone.
void GamePlayController::ActivateBossFightPanel(Object& boss) {
    const auto* enemy = boss.GetInChildren<EnemyScript>(Among::All);
    if (!bossFightPanel || !enemy) return;
    bossFightPanel->object().SetActive(true);
    bossFightPanel->SetMax(enemy->Health);
    bossFightPanel->SetValue(enemy->Health);
}

void GamePlayController::DeactivateBossFightPanel() {
    if (bossFightPanel) bossFightPanel->object().SetActive(false);
}

void GamePlayController::BossHealthBarShow(float health) {
    if (bossFightPanel) bossFightPanel->SetValue(health);
}

// Gives up at the first tagged object that is a Bot or a Cannon. Objects of another type, or
// without an EnemyType, do not hold up the victory, and with no tagged objects at all the flag is
// set at once. Nothing here sets it back to false.
void GamePlayController::CountTheEnemy() {
    using enum EnemyType::_EnemyType;
    for (const Object* enemy : FindAllWithTag(tags::kEnemy)) {
        const auto* type = enemy->Get<EnemyType>();
        if (type && (type->enemyType == Bot || type->enemyType == Cannon)) return;
    }
    enemiesDefeated = true;
}

void GamePlayController::CountMoney(int cost) {
    gameData->money -= cost;
}

void GamePlayController::StartCooldownFill(float seconds) {
    // A fill still under way is stopped first; otherwise two routines would write the same fill
    // amount, and the older one would hide the indicator too early.
    attackCooldownRoutine_.Stop();
    attackCooldownRoutine_ = Start(FillCooldown(seconds));
}

Routine GamePlayController::FillCooldown(float seconds) {
    // Both widgets are needed, so a missing one ends the routine before anything is shown.
    if (!attackCooldown || !attackCooldownCanvasGroup) co_return;
    attackCooldownCanvasGroup->alpha = 1;
    attackCooldown->fillAmount = 1;
    // The tween's progress is turned round so that the indicator drains: at 0.25 the fill is 0.75,
    // and at 1 it is empty.
    co_await Tween(seconds, [this](float t) { attackCooldown->fillAmount = 1 - t; });
    co_await WaitSeconds(kCooldownLingerSeconds);
    attackCooldownCanvasGroup->alpha = 0;
}

void GamePlayController::PlayerLevelUp() {
    player->levelUp->Play();
    player->levelUpPopUp.Spawn(player->object().Position() + kUp);
    player->scaleShake->Play();
    soundManager->LevelUpSound();
    commonFeedbacks->Play("SlowMotion");
}

void GamePlayController::PoofEffect(Vec3 position) {
    Instantiate(poofEffect, position);
}

void GamePlayController::UIPoofEffect() {
    if (uiPoofEffect) uiPoofEffect->Play();
}

// Without a pointer in the scene both overloads quietly do nothing, so quests can call them
// anywhere.
void GamePlayController::StartMission(Object* target, const Sprite& sprite) {
    if (missionPointerUI) missionPointerUI->StartMission(target, sprite);
}

void GamePlayController::StartMission(Object* target, const Sprite& sprite, Vec3 worldOffset, Vec2 screenOffset) {
    if (missionPointerUI) missionPointerUI->StartMission(target, sprite, worldOffset, screenOffset);
}

void GamePlayController::FinishMission() {
    if (missionPointerUI) missionPointerUI->StopMission();
    Log::Info("MISSION FINISHED");
}

// Runs until the claim button is clicked, so whoever awaits it resumes after the panel has closed.
// The sprite is taken by value and therefore lives in the coroutine's own frame.
Routine GamePlayController::ShowTaskCompleteCoroutine(bool isExpReward, int expValue, Sprite bonusSprite,
                                                      int bonusCount) {
    soundManager->MissionComplete();
    taskCompletedPanel->SetActive(true);
    // An experience reward ignores the bonus arguments: with expValue 50 it shows the experience
    // icon and "+50". Otherwise the bonus sprite and bonusCount are used.
    bonusItemIcon->sprite = isExpReward ? spritesData->GetSpriteByName("Experience") : bonusSprite;
    // A bonus without a sprite hides the icon, while its count is still shown.
    bonusItemIcon->object().SetActive(isExpReward || bonusSprite);
    bonusItemCountText->text = fmt::format("+{0}", isExpReward ? expValue : bonusCount);

    // Created before the wait and kept alive across it, because the condition refers to this
    // object each time it is tested.
    const AwaitedClick claim(*claimButton);
    co_await WaitUntil([&claim] { return claim.happened; });
    soundManager->ButtonClick();
    taskCompletedPanel->SetActive(false);
}

void GamePlayController::ActivateSceneChangingButton() {
    Show(sceneChange, true);
}

void GamePlayController::ActivateDungeonButton() {
    Show(dungeonDialog, true);
}

void GamePlayController::ActivateBaseButton() {
    Show(baseDialog, true);
}

void GamePlayController::DeactivateSceneChangingButton() {
    Show(sceneChange, false);
}

void GamePlayController::DeactivateDungeonDialog() {
    Show(dungeonDialog, false);
}

void GamePlayController::DeactivateBaseDialog() {
    Show(baseDialog, false);
}

void GamePlayController::OpenInventory() {
    inventory_Container->object().SetActive(true);
    soundManager->OpenInventory();
    // A time scale of 0 halts whatever runs on scaled time while the inventory is open.
    // CloseInventory has to follow to set it going again.
    Time::SetScale(0);
}

// Plays the same sound as opening, and returns to normal speed whatever the scale was before: a
// game at 3 goes to 0 on opening and to 1 on closing.
void GamePlayController::CloseInventory() {
    inventory_Container->object().SetActive(false);
    soundManager->OpenInventory();
    Time::SetScale(1);
}

void GamePlayController::ThrowTheBomb() {
    // Checks that there is a bomb but does not take one from the store here.
    if (resourcesData->GetResourceAmount("bomb") > 0) player->ThrowTheBomb();
}

void GamePlayController::AddHealth(const std::string& resource, int value) {
    player->AddHealthByFood(resource, value);
}

// Covers the player's stats and resources; the inventory and the game data have saves of their
// own.
void GamePlayController::SaveDataAndResources() {
    saveController->SavePlayerStats();
    saveController->SaveResources();
}

// The soldiers all start at the player's position and facing. They are added to those already
// called, so two calls with an armyCount of 3 leave 6 in the list; a count of 0 adds none.
void GamePlayController::CallArmy() {
    const Object& hero = player->object();
    for (int called = 0; called < armyData->armyCount; ++called) {
        armySoldiers.emplace_back(Instantiate(armyPrefab, hero.Position(), hero.Rotation()));
    }
}

void GamePlayController::DestroyAllSoldiers() {
    // The member is emptied before the first dismissal and the loop walks the old list, so a
    // change to armySoldiers during Dismiss cannot disturb it. Soldiers that no longer exist are
    // skipped.
    for (const Ref<Object>& soldier : std::exchange(armySoldiers, {})) {
        if (auto* man = soldier ? soldier->GetInChildren<ArmyManScript>() : nullptr) man->Dismiss();
    }
}

// Each call adds to the current scale, so two calls from normal speed give 3; NormalSpeed undoes
// them all at once.
void GamePlayController::SPEEDUP() {
    Time::SetScale(Time::Scale() + 1);
}

void GamePlayController::NormalSpeed() {
    Time::SetScale(1);
}

}  // namespace tide
