/*
 * Runs timed perks as routines that change the player and wait in between. They reach him through
 * gamePlayController, and the flags lastStand and enduringSpirit mark two of them as under way. As
 * a routine can be cut off at a wait, ForgetEffects clears the flags, the icons and the defence
 * raise in its place.
 */
#include "game/player/progression/perks_controller.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/feedback/feedback_player.h"
#include "game/core/controller/game_play_controller.h"
#include "game/player/character/player.h"

namespace tide {
namespace {

constexpr float kLastStandFactor = 1.3f;
constexpr float kLastStandSeconds = 20;
constexpr float kLastStandCooldown = 120;

/// The orb rises out of the enemy, and then shrinks away.
Routine DrainAway(Ref<Object> orb) {
    constexpr float kSeconds = 0.3f;
    // Read once, so the rise is 2 units from a fixed point. orb is tested anew at each step, since
    // it may be destroyed during the tweens.
    const Vec3 start = orb->Position();
    co_await Tween(kSeconds, [=](float t) {
        if (orb) orb->SetPosition(Lerp(start, start + kUp * 2.0f, t));
    });
    if (auto* feedback = orb ? orb->GetInChildren<FeedbackPlayer>() : nullptr) feedback->Play();
    co_await Tween(kSeconds, [=](float t) {
        if (orb) orb->SetLocalScale(1 - t);
    });
    Destroy(orb.Get());
}

}  // namespace

Routine PerksController::LastStand() {
    const Ref<Player> player = gamePlayController->player;
    lastStand = true;
    player->ShowPerkIcon("LastStand");
    // Only the whole-number gain is kept: defence 11 gives 14 and a raise of 3. It lives on the
    // player so that ForgetEffects can take it back.
    player->lastStandRaise = static_cast<int>(player->currentDefence * kLastStandFactor) - player->currentDefence;
    player->currentDefence += player->lastStandRaise;
    Log::Warning("Current Defence: {}", player->currentDefence);

    co_await WaitSeconds(kLastStandSeconds);
    Log::Warning("Initial Defence: {}", player->currentDefence);
    // Cards, gear and perk points may have changed his defence meanwhile; only the raise is taken back.
    player->currentDefence -= std::exchange(player->lastStandRaise, 0);
    player->ShowPerkIcon("LastStand", false);

    co_await WaitSeconds(kLastStandCooldown);
    lastStand = false;
}

Routine PerksController::LifeLeech(int value) {
    const Ref<Player> player = gamePlayController->player;
    // Tested once, before the drain; the healing follows about 0.6 s later. Without a wound or an
    // enemy, only the one-second wait remains.
    if (player->currentHealth < player->maxHealth && player->closestEnemy) {
        co_await DrainAway(Instantiate(lifeLeechPrefab, player->closestEnemy->Position() + kUp));
        player->Heal(value);
        player->ShowPerkIcon("LifeLeech_Plus");
    }
    co_await WaitSeconds(1);
}

Routine PerksController::EnduringSpirit() {
    const Ref<Player> player = gamePlayController->player;
    enduringSpirit = true;
    player->ShowPerkIcon("EnduringSpirit");
    // Both figures are read again every second, so fresh wounds prolong the healing.
    while (player->currentHealth < player->maxHealth) {
        player->currentHealth = std::min(player->currentHealth + 1, player->maxHealth);
        player->ShowHealthBar();
        co_await WaitSeconds(1);
    }
    player->ShowPerkIcon("EnduringSpirit", false);
    enduringSpirit = false;
}

void PerksController::ForgetEffects() {
    lastStand = enduringSpirit = false;
    if (!gamePlayController || !gamePlayController->player) return;
    Player& player = *gamePlayController->player;
    // The exchange leaves 0, so a raise that LastStand has already taken back is not taken twice.
    player.currentDefence -= std::exchange(player.lastStandRaise, 0);
    for (const char* icon : {"LastStand", "EnduringSpirit"}) player.ShowPerkIcon(icon, false);
}

}  // namespace tide
