/*
 * Turns the hero's perk points, skill cards and food into taps on the interface, and reads the
 * game's own data to know when to stop. The three actions are independent of one another. Each
 * looks at the state after a tap rather than assuming that the tap worked.
 */
#include "tests/play/skills/progression.h"

#include <fmt/format.h>

#include "game/core/controller/game_play_controller.h"
#include "game/player/cards/round_skills_manager.h"
#include "game/player/character/player.h"
#include "game/player/progression/perks_manger.h"
#include "game/player/progression/perks_slot.h"
#include "tests/play/autoplayer.h"

namespace tide {

void SpendPerkPoints(Autoplayer& player, std::string_view branch) {
    const GamePlayController& game = *GamePlayController::Find();
    if (!game.perksPanel->IsActive()) player.Tap("Perks_Button");
    player.Tap(fmt::format("PerksPanel/{}", branch));
    while (game.perksData->mainPerksPoint > 0) player.Tap("PerksPanel/Unlock");

    // Additional points go to the slots in their stored order. Both conditions are read again for
    // each slot, because an unlock can use up the last point.
    for (PerksSlot* slot : game.perksManager->perksSlots) {
        if (game.perksData->additionalPerksPoints == 0 || !game.perksData->FindPerk(slot->perkId)->avialable) continue;
        player.Tap(slot->object());
        player.Tap("PerksPanel/Unlock");
    }
    // The tutorial closes the window by itself.
    if (player.CanTap("PerksButton_Back")) player.Tap("PerksButton_Back");
}

void PickSkillCard(Autoplayer& player, int index) {
    const RoundSkillsManager& cards = *GamePlayController::Find()->roundSkillManager;
    player.Tap("Cards_Button");
    // The card can be tapped only once it has been dealt, so the tap waits for that.
    player.WaitUntil("the deal", [&] { return player.CanTap(*cards.skillObjects[index]); });
    player.Wait(0.3f);
    player.Shot("cards");
    player.Tap(*cards.skillObjects[index]);
    player.WaitUntil("the card to take effect", [&] { return cards.lastSkill != nullptr; });
}

void EatUpTo(Autoplayer& player, float healthShare) {
    const Player& hero = *GamePlayController::Find()->player;
    while (hero.currentHealth < hero.maxHealth * healthShare && player.CanTap("Food_Button")) {
        const float before = hero.currentHealth;
        player.Tap("Food_Button");
        // A tap that heals nothing ends the meal; otherwise the loop could go on tapping for ever.
        if (hero.currentHealth <= before) return;
    }
}

}  // namespace tide
