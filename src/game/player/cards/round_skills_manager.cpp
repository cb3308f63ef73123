/*
 * Runs the card window from deal to pick and ends the picked card at the next scene load. A timed
 * deal fills the slots from a shrinking pool; a tap applies the card at once, and a second routine
 * then plays the pick and closes the window. The pick records the card in lastSkill, which is how
 * the scene load finds the effect to take back.
 */
#include "game/player/cards/round_skills_manager.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/feedback/feedback_player.h"
#include "engine/math/random.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/localization/localization_manager.h"
#include "game/core/scenes/scenes_controller.h"
#include "game/core/sound/sound_manager.h"
#include "game/player/cards/round_skill.h"
#include "game/player/cards/round_skill_object.h"

namespace tide {
namespace {

// The button follows the face, so a slot showing its back can't be tapped while it still carries
// the handler of an earlier hand.
void ShowFace(RoundSkillObject& slot, bool shown) {
    slot.skillName->object().SetActive(shown);
    slot.description->object().SetActive(shown);
    slot.roundSkillIcon->object().SetActive(shown);
    if (slot.back) slot.back->SetActive(!shown);
    slot.button->interactable = shown;
}

}  // namespace

// Defined here, where RoundSkill is a complete type: destroying the unique_ptrs in allSkills needs
// more than the header's forward declaration.
RoundSkillsManager::RoundSkillsManager() = default;
RoundSkillsManager::~RoundSkillsManager() = default;

void RoundSkillsManager::OnCreate() {
    Scenes::OnLoaded().Subscribe(this, &RoundSkillsManager::OnSceneLoaded);
}

void RoundSkillsManager::OnSceneLoaded(const Scene& scene) {
    // A pick still waiting would otherwise set skillsState to Activated after its card had been
    // taken back.
    StopRoutines();
    mainPanel->SetActive(false);
    DeactivateAllRoundSkills();
    const auto kind = KindOfScene(scene.name);
    if (offerButton) offerButton->SetActive(kind == CurrentScene::World || kind == CurrentScene::Dungeon);
}

void RoundSkillsManager::OpenWindow() {
    if (offerButton) offerButton->SetActive(false);
    mainPanel->SetActive(true);
}

void RoundSkillsManager::Deal() {
    // Without this, a window shown twice within 1.1 seconds would have two routines draw a hand.
    dealing_.Stop();
    dealing_ = Start(DealCards());
}

Routine RoundSkillsManager::DealCards() {
    gamePlayController->soundManager->RoundCards();
    for (Object* slotObject : skillObjects) {
        RoundSkillObject& slot = *slotObject->Get<RoundSkillObject>();
        slotObject->SetActive(true);
        slot.stars->SetActive(false);
        ShowFace(slot, false);
    }
    co_await WaitSeconds(1.1f);
    DrawHand();
}

void RoundSkillsManager::DrawHand() {
    std::vector<RoundSkill*> pool;
    for (const auto& skill : allSkills) pool.push_back(skill.get());
    roundSkills.clear();
    for (Object* slotObject : skillObjects) {
        if (pool.empty()) {
            slotObject->SetActive(false);
            continue;
        }
        RoundSkill* skill = Random().Pick(pool);
        // Keeps a card from filling two slots. With 2 cards and 3 slots, the third finds the pool
        // empty and is hidden.
        std::erase(pool, skill);
        roundSkills.push_back(skill);
        FillSlot(*slotObject->Get<RoundSkillObject>(), *skill);
        Log::Info("Assigned {} to button {}", skill->roundSkillName, slotObject->Name());
    }
}

void RoundSkillsManager::FillSlot(RoundSkillObject& slot, RoundSkill& skill) {
    slot.roundSkillIcon->sprite = skill.icon;
    slot.skillName->text = Localized(skill.localizationKey_Name);
    slot.description->text = Localized(skill.localizationKey_Description);
    ShowFace(slot, true);

    // A handler left from an earlier deal would activate the old card along with the new one.
    slot.button->onClick.Unsubscribe(this);
    slot.button->onClick.Subscribe(this, [this, &slot, &skill] {
        skill.Activate();
        SelectSkill(slot, skill);
        gamePlayController->soundManager->ClickSound();
    });
}

void RoundSkillsManager::SelectSkill(RoundSkillObject& selectedSkill, RoundSkill& skill) {
    Start(Pick(selectedSkill, &skill));
}

Routine RoundSkillsManager::Pick(Ref<RoundSkillObject> slot, RoundSkill* skill) {
    // Its effect is in force from the tap, so a load that cuts this short must still find it to take back.
    lastSkill = skill;
    for (Object* slotObject : skillObjects) {
        // Allows one pick per hand, as the window stays open for another 2.8 seconds.
        slotObject->Get<RoundSkillObject>()->button->interactable = false;
        slotObject->SetActive(slotObject == &slot->object());
    }
    gamePlayController->soundManager->PerkUnlocked();
    if (auto* animator = slot->object().Get<Animator>()) animator->SetTrigger("Pick");
    if (slot->feedbackPlayer) slot->feedbackPlayer->Play();
    co_await WaitSeconds(0.8f);

    slot->stars->SetActive(true);
    co_await WaitSeconds(2);

    mainPanel->SetActive(false);
    slot->stars->SetActive(false);
    // Doubling starts only now, while the card's own effect began at the tap.
    skillsState = SkillsState::Activated;
}

void RoundSkillsManager::DeactivateAllRoundSkills() {
    // The pointer is cleared as it is read, so a second call can't take the same raise back twice.
    if (lastSkill) std::exchange(lastSkill, nullptr)->Deactivate();
    skillsState = SkillsState::Deactivated;
}

}  // namespace tide
