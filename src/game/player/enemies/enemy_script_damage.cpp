// How a bot is hurt, and how it dies.

#include <array>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/feedback/feedback_player.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "game/core/common/gait.h"
#include "game/core/common/health_bar.h"
#include "game/core/common/loot_kick.h"
#include "game/core/controller/game_play_controller.h"
#include "game/economy/pickups/item_script.h"
#include "game/player/enemies/enemy_script.h"
#include "game/player/fixtures/wreckage.h"
#include "game/quests/chain/quest_events.h"

namespace tide {
namespace {

constexpr float kNumberHeight = 1.5f;
constexpr float kLootHeight = 2;
constexpr int kBossLoot = 15;
constexpr std::array kFalls{0.25f, 0.5f, 0.75f, 1.0f};
constexpr float kBlownOver = 0.5f;
constexpr int kBlinks = 3;
constexpr float kBlinkSeconds = 0.2f;

}  // namespace

// Health comes off before the death test, so a blow of exactly what is left kills. A boss shows
// its hits but doesn't flinch, as it returns before its attack is cut short.
void EnemyScript::TakeDamage(int amount, std::string_view /*type*/) {
    Health -= static_cast<float>(amount);
    ShowHit(amount);
    if (Health <= 0) return Die();
    if (IsBoss()) {
        if (gamePlayController_) gamePlayController_->BossHealthBarShow(Health);
        return;
    }
    // Once stopped, AttackAnimation never reaches the line that clears punching_. It must be
    // cleared by hand, or CheckPlayer could go on waiting for the blow to end.
    attack_.Stop();
    punching_ = false;
    animator->SetFloat("HitType", static_cast<float>(Random().Range(0, 5)));
    SwitchTo(*animator, "Hit");
    animator->Update(0);
    // Hits during the one-second stop don't lengthen it: after blows at 0 and 0.6 s the bot is
    // free again at 1 s.
    if (!reeling_) Start(StopByHit());
    ShowHealth(healthBar, Health, maxHealth);
}

void EnemyScript::ShowHit(int amount) {
    hitted = true;
    // Each hit restarts the clock: hits at 0 and 0.15 s keep hitted true until 0.35 s.
    hitTimer_.Stop();
    hitTimer_ = After(0.2f, [this] { hitted = false; });
    if (alive) Start(Flash());
    if (feedBacks) feedBacks->Play();
    damageNumbers.Spawn(object().Position() + kUp * kNumberHeight, static_cast<float>(amount));
}

Routine EnemyScript::Flash() {
    co_await HitFlash(mesh, hitMaterial);
    // The materials are chosen afresh from botHidden_, which may have changed during the flash.
    ShowOwnMaterials();
}

Routine EnemyScript::StopByHit() {
    if (!navMeshAgent->IsOnNavMesh()) {
        Log::Warning("NavMeshAgent is either not on the NavMesh or not active, unable to stop.");
        co_return;
    }
    reeling_ = true;
    navMeshAgent->SetStopped(true);
    co_await WaitSeconds(1);
    // Cleared before Move, which does nothing while the bot is reeling. Life and agent are tested
    // again because either may be lost within the second.
    reeling_ = false;
    if (!alive) co_return;
    if (!navMeshAgent->IsOnNavMesh()) {
        Log::Warning("NavMeshAgent is either not on the NavMesh or not active, unable to resume.");
    } else if (navMeshAgent->HasPath()) {
        Move();
    }
}

void EnemyScript::Die() {
    if (alive) Fall(Random().Pick(kFalls));
}

void EnemyScript::KillByExplosion(Vec3 /*explosionPos*/) {
    if (!alive) return;
    // Shown before Health is zeroed, since the number is what was left, rounded up: 37.4 appears
    // as 38.
    ShowHit(CeilToInt(Health));
    Health = 0;
    if (dieParticle) dieParticle->Play();
    Fall(kBlownOver);
}

void EnemyScript::Fall(float dieType) {
    // Coming out of hiding turns the canvas on, so it has to precede the step below that turns it
    // off.
    SetHidden(false);
    Retire(object());
    alive = false;
    punching_ = false;
    thinking_.Stop();
    navMeshAgent->SetStopped(true);
    navMeshAgent->SetEnabled(false);

    // Kept apart from alive, so the quests hear of this bot once even if it is brought back and
    // falls again.
    if (!deathNotified_) {
        deathNotified_ = true;
        QuestEvents::EnemyKilled(enemyID, std::to_string(Id()));
        Log::Info("Enemy killed {}, {}", enemyID, Id());
    }
    if (animator->IsEnabled()) {
        animator->ResetAllTriggers();
        animator->SetFloat("DieType", dieType);
        animator->Play("Die");
    }
    if (canvas) canvas->SetActive(false);
    if (gamePlayController_ && IsBoss()) gamePlayController_->DeactivateBossFightPanel();
    DropRewards();
    if (gamePlayController_) gamePlayController_->CountTheEnemy();
    Start(Vanish());
    OnDeath.Raise();
}

void EnemyScript::DropRewards() {
    const Vec3 position = object().Position();
    if (Object* drop = TossLoot(experiencePrefab, position)) {
        ItemScript& orb = *drop->GetInChildren<ItemScript>();
        orb.experience = experience;
        orb.StartColliderSwitch();
    }

    const Vec3 above = position + kUp * kLootHeight;
    // An ordinary bot gives 0 or 1 piece and a boss 15 or 16, drawn with repeats; scripted loot
    // comes on top.
    const int randomLoot = (RollForLoot(lootDropChance_) ? 1 : 0) + (IsBoss() ? kBossLoot : 0);
    for (int i = 0; i < randomLoot && !loots.empty(); ++i) KickLoot(Random().Pick(loots), above);
    if (lootType != LootType::Scripted) return;
    for (const Prefab& loot : scriptedLoots) KickLoot(loot, above);
}

Routine EnemyScript::Vanish() {
    SetAllActive({botType.gunType.gunObject, botType.gunType.meleeObject}, false);
    co_await WaitSeconds(kWreckSeconds);
    // Six phases of 0.2 s, dark on the even ones and visible on the odd: 1.2 s of blinking before
    // the root goes.
    for (int phase = 0; phase < 2 * kBlinks; ++phase) {
        for (Renderer* renderer : mesh) renderer->SetEnabled(phase % 2 == 1);
        co_await WaitSeconds(kBlinkSeconds);
    }
    Destroy(parent);
}

}  // namespace tide
