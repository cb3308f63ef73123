/*
 * Decides, frame by frame, what the hero does in a fight. Most of the fighting functions pass a
 * finishing condition and a goal to Fight, which has the Autoplayer run a Fighter's Act until the
 * condition holds or the hero dies. Act deals with popups, cutscenes and hunger first, then picks
 * a target and either duels a bot or walks up to a fixture. It orders no attack: it moves the hero
 * or lets him stand, and judges progress by the bot's health. A Fighter keeps its timers and last
 * target between frames, so each fight gets its own.
 */
#include "tests/play/skills/fighting.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "engine/ui/button.h"
#include "game/core/data/tags.h"
#include "game/core/interface/widgets.h"
#include "game/economy/stores/store_script.h"
#include "game/player/character/player.h"
#include "game/player/character/player_combat.h"
#include "game/player/enemies/defenders.h"
#include "game/player/enemies/enemy_script.h"
#include "game/player/enemies/enemy_type.h"
#include "game/player/waves/wave_controller.h"
#include "game/quests/rewards/reward_ui_controller.h"
#include "tests/play/autoplayer.h"
#include "tests/play/game.h"
#include "tests/play/skills/progression.h"

namespace tide {
namespace {

// The limits given to FindNearest are squared distances; this one goes in as it is, since squaring
// it would overflow.
constexpr float kAnywhere = std::numeric_limits<float>::max();
constexpr float kHungryBelow = 0.5f;
/// Seconds of standing without doing damage after which the hero moves in.
constexpr float kPatience = 2.5f;
/// An archer who keeps his distance backs off when a bot comes this near, until it is this far, or for so long.
constexpr float kTooNear = 3.5f;
// Wider than kTooNear, so that a retreat begun at 3.4 does not end at 3.6 but runs on to 6.
constexpr float kFarEnough = 6;
// Serves twice: as the longest retreat, and as the pause before the next may begin.
constexpr float kLongestRetreat = 1.5f;

bool IsHostile(const Object* object) {
    return object && (object->HasTag(tags::kEnemy) || object->HasTag(tags::kHidden));
}

// Looks for both tags, since a search for kEnemy alone would miss whatever carries only kHidden.
// Fixtures without an EnemyScript are in the list too, so callers that want bots must filter it.
std::vector<Object*> AllHostile() {
    std::vector<Object*> hostile = FindAllWithTag(tags::kEnemy);
    for (Object* sniper : FindAllWithTag(tags::kHidden)) hostile.push_back(sniper);
    return hostile;
}

Object* NearestAttacker() {
    std::vector<Object*> attackers = AllHostile();
    // Leaves only bots that have a target of their own. That target need not be the hero.
    std::erase_if(attackers, [](const Object* object) {
        const EnemyScript* bot = object->Get<EnemyScript>();
        return !bot || !bot->currentEnemy;
    });
    return FindNearest(attackers, Game().player->object().Position(), Square(10)).target;
}

// Measures to the nearest point of the collider, not to the centre, so a long wall counts as near
// when its face is. The fixture must have a Collider.
float GapTo(const Object& fixture, Vec3 from) {
    return Length(Flat(fixture.Get<Collider>()->ClosestPoint(from + kUp * 0.5f) - from));
}

/// Plays a fight one frame at a time.
class Fighter {
public:
    Fighter(Autoplayer& player, bool keepsAway) : player_(player), keepsAway_(keepsAway) {}

    /// Goes for `goal`, or without one for whatever is nearest, unless the hero has a bot in view.
    void Act(Object* goal) {
        const Player& hero = *Game().player;
        // Closing a popup uses up the frame; the fight goes on in the next one.
        if (DismissFightPopups(player_)) return;
        if (hero.playerCombat->cutSceneActive) return Stand();
        if (hero.currentHealth < hero.maxHealth * kHungryBelow) EatUpTo(player_, 0.8f);

        // With a bot in view, he turns on nothing else.
        const EnemyScript* inView = hero.playerCombat->currentEnemy;
        // A bot that has died may still be the current enemy, hence the check of alive before it
        // overrides the goal.
        Object* target = inView && inView->alive ? &inView->object() : Choose(goal);
        if (!target) return Stand();
        if (const EnemyScript* bot = target->Get<EnemyScript>()) return Duel(*bot);
        // The centre of a fixture may be out of reach, so he stops by the gap to its surface.
        GapTo(*target, hero.object().Position()) < 0.8f ? Stand() : player_.StepToward(target->Position());
    }

private:
    Object* Choose(Object* goal) {
        // Keeps a choice for a second, which spares a path search in every frame and stops him
        // from wavering between two targets about equally near. A target that is gone or no longer
        // hostile is replaced at once.
        if (IsHostile(chosen_) && Time::Now() < chosenAt_ + 1) return chosen_;
        const Vec3 here = player_.Hero().Position();
        std::vector<Object*> hostile = AllHostile();
        chosen_ = IsHostile(goal) ? goal : FindNearest(hostile, here, kAnywhere).target;
        chosenAt_ = Time::Now();
        if (!chosen_) return nullptr;

        const NavPath path = NavMesh::FindPath(here, chosen_->Position());
        // A partial path ends where walking stops. If that is within 0.8 of the target's surface,
        // he can strike it from there; otherwise something bars the way.
        if (path.status != PathStatus::Partial || GapTo(*chosen_, path.corners.back()) < 0.8f) return chosen_;
        // Only fixtures can be the barrier, so bots drop out. The one nearest to the end of the
        // path, within five units, becomes the target; without one he keeps his first choice.
        std::erase_if(hostile, [](const Object* object) { return object->Get<EnemyScript>() != nullptr; });
        if (Object* barrier = FindNearest(hostile, path.corners.back(), Square(5)).target) chosen_ = barrier;
        return chosen_;
    }

    void Duel(const EnemyScript& bot) {
        const PlayerCombat& combat = *Game().player->playerCombat;
        const bool isInView = combat.currentEnemy == &bot;
        // Restarts the patience clock while the bot is out of view, when the opponent changes and
        // when his health does. It must run before the two fields below are overwritten. With the
        // last hit at 20.0, he may wait until 22.5 and then moves in.
        if (!isInView || &bot != opponent_ || bot.Health != opponentHealth_) progressAt_ = Time::Now();
        opponent_ = &bot;
        opponentHealth_ = bot.Health;

        const float distance = player_.DistanceTo(bot.object().Position());
        const bool flees = bot.botType.gunType.gunType == GunType::Sniper && !bot.hitted;
        // Once in reach he stays put for longer, or every step would cut a swing short.
        const float reach = walking_ ? (flees ? 1.1f : 1.7f) : combat.meleeRange;
        // A bot without a gun that is after the hero will close the distance by itself, so waiting
        // is worthwhile.
        const bool comesToHim = bot.botType.botWeaponType != BotWeapon::Gun && bot.currentEnemy == &player_.Hero();
        const bool canShoot =
            HasAmmunition() && distance > combat.minRangedAttackDistance && bot.object().HasTag(tags::kEnemy);
        // BacksOff comes last because it changes the retreat timers and moves the hero; it may run
        // only when the other conditions hold.
        if (keepsAway_ && comesToHim && HasAmmunition() && BacksOff(bot, distance)) return;
        const bool waits = (canShoot || comesToHim) && Time::Now() < progressAt_ + kPatience;
        // Being near is not enough: a bot within reach but not in view is still walked towards.
        if (isInView && (distance <= reach || waits)) return Stand();
        walking_ = true;
        player_.StepToward(bot.object().Position());
    }

    /// Plays a frame of running from `bot` when it is too near to shoot at; false when he stands his ground.
    bool BacksOff(const EnemyScript& bot, float distance) {
        const float now = Time::Now();
        // Begun at 10.0, a retreat lasts until 11.5 at most, and a new one can start only after
        // 13.0. Before 11.5 it resumes without this test whenever the bot is again within
        // kFarEnough.
        if (!retreating_ && distance < kTooNear && now > retreatUntil_ + kLongestRetreat) {
            retreatUntil_ = now + kLongestRetreat;
        }
        // Cornered, he fights it out for a while before he tries again.
        retreating_ = distance < kFarEnough && now < retreatUntil_;
        if (!retreating_) return false;
        walking_ = true;
        const Vec3 here = player_.Hero().Position();
        // The point three units straight away from the bot is worked out anew each frame, so it
        // gives a direction and is not a place to arrive at.
        player_.StepToward(here + Normalized(Flat(here - bot.object().Position())) * 3.0f);
        return true;
    }

    static bool HasAmmunition() { return Game().player->HasEquippedGun() && Game().player->GetCurrentAmmoCount() > 0; }

    // Clearing walking_ matters as much as lifting the finger: from the next frame on, Duel
    // measures reach by meleeRange instead of the shorter walking limits.
    void Stand() {
        walking_ = false;
        player_.LiftFinger();
    }

    Autoplayer& player_;
    Ref<Object> chosen_;
    float chosenAt_ = 0;
    Ref<const EnemyScript> opponent_;
    float opponentHealth_ = 0;
    float progressAt_ = 0;
    bool walking_ = false;
    bool keepsAway_;
    bool retreating_ = false;
    float retreatUntil_ = 0;
};

bool Fight(Autoplayer& player, std::string_view what, const std::function<bool()>& done,
           const std::function<Object*()>& goal, float timeout, bool keepsAway = false) {
    Fighter fighter(player, keepsAway);
    // The hero's death is tested first, so done is not asked once he is dead. The result of Fight
    // likewise tells only whether he lives.
    const auto isOver = [&] { return !Game().player->alive || done(); };
    player.KeepOn(
        what, isOver, [&] { fighter.Act(goal()); }, timeout);
    return Game().player->alive;
}

}  // namespace

bool IsUnderAttack() {
    return NearestAttacker() != nullptr;
}

bool FightUntil(Autoplayer& player, std::string_view what, const std::function<bool()>& done, float timeout) {
    return Fight(
        player, what, done, [] { return nullptr; }, timeout);
}

bool Defeat(Autoplayer& player, Object& target, float timeout) {
    // The hostile tags are looked for on the object with the EnemyType, which may lie below the
    // target. Being a Ref, it reads as null once that object is destroyed, which IsHostile takes
    // as the end.
    const Ref<Object> body = target.GetInChildren<EnemyType>()->object();
    return Fight(
        player, "the end of " + target.Name(), [&] { return !IsHostile(body); }, [&] { return body.Get(); }, timeout);
}

bool FendOff(Autoplayer& player) {
    return Fight(
        player, "peace", [] { return !IsUnderAttack(); }, NearestAttacker, 180);
}

bool ClearScene(Autoplayer& player, float timeout) {
    return FightUntil(
        player, "the last enemy", [] { return AllHostile().empty(); }, timeout);
}

bool WinWave(Autoplayer& player, bool keepsAway) {
    const WaveController& waves = *Game().waveController;
    player.WaitUntil(
        "a wave", [&] { return waves.waveStarted; }, waves.timeBetweenWaves + 10);
    const auto isOver = [&] { return !waves.waveStarted; };
    if (!Fight(
            player, "the end of the wave", isOver, [] { return nullptr; }, 180, keepsAway))
        return false;
    // The loop below stops at the first look that finds no popup, so the reward window needs this
    // time to appear.
    player.Wait(0.6f);
    player.Shot("wave_won");
    while (DismissFightPopups(player)) continue;
    return true;
}

// A hero who keeps running never strikes, so he jogs on the spot.
void DieFighting(Autoplayer& player, float timeout) {
    const auto dither = [&player] {
        if (DismissFightPopups(player)) return;
        std::vector<Object*> bots = AllHostile();
        std::erase_if(bots, [](const Object* object) { return !object->Get<EnemyScript>(); });
        const Object* enemy = FindNearest(bots, player.Hero().Position(), kAnywhere).target;
        if (!enemy) return player.LiftFinger();
        if (player.DistanceTo(enemy->Position()) > 1.5f) return player.StepToward(enemy->Position());
        // Three frames one way and three the other cancel out: frames 0 to 2 push by 1, frames 3
        // to 5 by -1.
        player.Push({Time::FrameCount() % 6 < 3 ? 1 : -1, 0});
    };
    // Also ends when nothing hostile is left, so a return does not prove that the hero died.
    const auto isOver = [] { return !Game().player->alive || AllHostile().empty(); };
    player.KeepOn("the hero's death", isOver, dither, timeout);
}

bool DismissFightPopups(Autoplayer& player) {
    const BrokenItemWindow& broken = *Game().brokenItemPopup;
    for (Button* button : {Game().waveController->rewardUI->claimButton.Get(), broken.okButton.Get()}) {
        // A button may be active and yet covered by something else; it is passed over until it can
        // be tapped.
        if (!button->object().IsActive() || !player.CanTap(button->object())) continue;
        player.Tap(button->object());
        return true;
    }
    return false;
}

void ReviveAtHome(Autoplayer& player) {
    while (DismissFightPopups(player)) continue;
    player.Tap("GoToBase");
    player.WaitUntil("the hero's revival", [] { return Game().player->alive && Game().player->control(); });
    player.Wait(1.5f);
}

void ThrowBomb(Autoplayer& player) {
    player.Tap("Bomb_Button");
}

void CallSquad(Autoplayer& player) {
    player.Tap("Squad_Button");
}

void UpgradeSquad(Autoplayer& player, std::string_view upgrade) {
    const std::vector<StoreScript*> stations = FindAll<StoreScript>();
    const auto post = std::ranges::find(stations, StoreScript::StoreType::Army, &StoreScript::storeType);
    // Has to come before the iterator is dereferenced below.
    player.Expect(post != stations.end(), "an army post");
    const Vec3 spot = (*post)->object().Position();
    // The window opens once for each visit.
    if (player.DistanceTo(spot) < 2) player.WalkTo(spot - kForward * 2.5f);
    // If he stood within two units of the post, he has just stepped off it, so this counts as a
    // new visit.
    player.WalkTo(spot);
    player.Tap(fmt::format("ArmyUpgrade/{}/Buy", upgrade));
    player.Shot("army_post");
    player.Tap("ArmyUpgrade/Close");
}

void UpgradeTower(Autoplayer& player) {
    const Object* spot = FindNearest(FindAllWithTag(tags::kTower), player.Hero().Position(), kAnywhere).target;
    player.Expect(spot, "a tower");
    player.WalkTo(spot->Position());
    player.Tap("TowerPanel/Upgrade");
    player.Wait(0.3f);
    player.Shot("tower_upgraded");
}

}  // namespace tide
