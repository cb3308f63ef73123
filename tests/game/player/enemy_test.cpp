/*
 * Tests the enemies and what fights them: how they notice, chase, strike and die, and what
 * projectiles and bombs do to each side. Arena holds the player and records his wounds and the
 * names of those killed. Most tests place a few figures at chosen distances and run until
 * something happens or a time limit is over. Several expectations depend on timing, so the running
 * times lie just before and just after the moment that matters. A few tests need no player and use
 * a bare engine.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/prefabs/combat/fixtures.h"
#include "content/prefabs/combat/projectiles.h"
#include "engine/animation/animator.h"
#include "engine/ui/slider.h"
#include "game/core/data/game_data.h"
#include "game/core/data/tags.h"
#include "game/player/enemies/defenders.h"
#include "game/player/enemies/enemy_ai_controller.h"
#include "game/player/enemies/patrols.h"
#include "game/player/fixtures/destroyable_object.h"
#include "game/player/fixtures/wall_script.h"
#include "game/player/projectiles/bomb_script.h"
#include "game/player/projectiles/bullet_script.h"
#include "game/player/towers/cannon_script.h"
#include "tests/support/arena.h"

namespace tide {
namespace {

using testing::ElementsAre;

TEST(Enemy, EveryKindClosesInAndHurtsThePlayer) {
    for (Foe foe : {Foe::Brawler, Foe::Cutthroat, Foe::Gunner, Foe::Sniper, Foe::Captain, Foe::Spider, Foe::Boss}) {
        Arena arena;
        const EnemyScript& bot = arena.Add(foe, {6, 0, 7});
        // Running stops as soon as there is a wound, so the amount should be that of one hit.
        ASSERT_TRUE(arena.RunUntil([&] { return arena.Wounds() > 0; })) << bot.enemyID;
        EXPECT_EQ(arena.Wounds(), bot.damage) << bot.enemyID;
    }
}

TEST(Enemy, ABlowMissesAPlayerWhoLeavesDuringTheWindUp) {
    Arena arena;
    const EnemyScript& bot = arena.Add(Foe::Cutthroat, {0, 0, 3});
    ASSERT_TRUE(arena.RunUntil([&] { return bot.animator->IsInState("Attack"); }));
    // The player leaves only after the attack has begun and ends up seven units away, so the blow
    // must check his distance when it lands and not when it starts.
    arena.MoveHero({0, 0, -4});
    ASSERT_TRUE(arena.RunUntil([&] { return !bot.animator->IsInState("Attack"); }));
    EXPECT_EQ(arena.Wounds(), 0);
}

TEST(Enemy, NoticesOnlyAnExposedPlayerInRangeAndInSight) {
    struct Case {
        const char* name;
        float distance, wallAt;
        bool hidden, noticed;
    };
    // A wall at 25 is behind the enemy and does not matter. At 3 it stands between the two, and at
    // -2 it is behind the player, where it must not block the view.
    for (const Case& c : {Case{"in the open", 6, 25, false, true}, Case{"too far", 10.5f, 25, false, false},
                          Case{"hiding", 6, 25, true, false}, Case{"behind a wall", 6, 3, false, false},
                          Case{"in front of a wall", 6, -2, false, true}}) {
        Arena arena;
        arena.Hero().hided = c.hidden;
        Place(WallPrefab(), {0, 0, c.wallAt});
        const EnemyScript& bot = arena.Add(Foe::Brawler, {0, 0, c.distance});
        arena.RunSeconds(0.7f);
        EXPECT_EQ(bot.currentEnemy != nullptr, c.noticed) << c.name;
    }
}

TEST(Enemy, ARejectedCandidateStillShadowsThoseFartherOff) {
    TestEngine engine;
    Object &soldier = Object::Create("Soldier", {3, 0, 0}), &twin = Object::Create("Twin", {-3, 0, 0});
    Object& hidden = Object::Create("Hidden", {2, 0, 0});
    const auto isVisible = [&](const Object& candidate) { return &candidate != &hidden; };

    // The hidden object is nearest, at distance 2. It is turned down as a target but still sets
    // the distance to 2 * 2 = 4, while the target stays the soldier found before. The twin is just
    // as far off as the soldier and does not replace him.
    const Sighting sighting = FindNearest({&soldier, &twin, &hidden}, {}, 100, isVisible);
    EXPECT_EQ(sighting.target, &soldier);
    EXPECT_EQ(sighting.sqrDistance, 4);
    // With the hidden object first in the list, the soldier's 9 is no longer below 4, so nothing
    // is found. The order of the candidates therefore matters.
    EXPECT_EQ(FindNearest({&hidden, &soldier}, {}, 100, isVisible).target, nullptr);
}

TEST(Enemy, AHitStopsItForASecondButNotABoss) {
    for (Foe foe : {Foe::Brawler, Foe::Boss}) {
        Arena arena;
        EnemyScript& bot = arena.Add(foe, {0, 0, 9.5f});
        arena->ActivateBossFightPanel(*bot.parent);
        // This gives the enemy time to notice the player and start walking before it is hit.
        arena.RunSeconds(0.8f);
        bot.TakeDamage(1);
        arena.RunSeconds(0.3f);
        // The position is compared between 0.3 and 0.9 seconds after the hit, which is within the
        // second that the enemy stands still.
        const float before = bot.object().Position().z;
        arena.RunSeconds(0.6f);
        EXPECT_EQ(bot.object().Position().z == before, foe != Foe::Boss);
        // The bar was opened for both, but only a hit on the boss lowers it.
        EXPECT_EQ(arena->bossFightPanel->Value(), bot.maxHealth - (foe == Foe::Boss ? 1 : 0));
        arena.RunSeconds(0.6f);
        // At 1.5 seconds after the hit the pause is over, and even the ordinary enemy has moved
        // on.
        EXPECT_LT(bot.object().Position().z, before - 0.5f);
    }
}

TEST(Enemy, ASniperFleesUnseenAndShowsItselfWhenCaught) {
    Arena arena;
    const EnemyScript& sniper = arena.Add(Foe::Sniper, {0, 0, 5});
    arena.RunSeconds(1);
    EXPECT_GT(sniper.object().Position().z, 5.5f);
    EXPECT_EQ(sniper.object().Tag(), tags::kHidden);

    // The bullet starts 1.5 units in front of the sniper and flies at it, yet must do no harm
    // while it is hidden.
    BulletScript::Fire(PlayerBulletPrefab(), sniper.object().Position() + Vec3(0, 1, -1.5f), {}, 5, nullptr);
    arena.RunSeconds(0.2f);
    EXPECT_EQ(sniper.Health, sniper.maxHealth);

    // The player is put one unit away, and the sniper has to become an ordinary target again
    // within 0.6 seconds.
    arena.MoveHero(sniper.object().Position() - kForward);
    EXPECT_TRUE(arena.RunUntil([&] { return sniper.object().HasTag(tags::kEnemy); }, 0.6f));
}

TEST(Enemy, DiesOnceHoweverItIsKilled) {
    for (bool byBomb : {false, true}) {
        Arena arena;
        arena->gameData->lootDropChance = 100;
        // The reference turns false when the figure is removed, which the last checks rely on.
        const Ref<EnemyScript> bot = arena.Add(Foe::Brawler, {0, 0, 20}, {.loot = {Token()}, .prize = {Token(), {}}});
        int deaths = 0;
        bot->OnDeath.Subscribe(&arena, [&] { ++deaths; });

        byBomb ? bot->KillByExplosion({}) : bot->TakeDamage(500);
        // The figure is already dead but not yet removed, so later damage, explosions and direct
        // calls still reach it and must have no further effect.
        bot->TakeDamage(500);
        bot->KillByExplosion({});
        bot->Die();
        EXPECT_EQ(deaths, 1);
        EXPECT_THAT(arena.kills, ElementsAre("Brawler"));
        // One token comes from the loot, which is certain at a chance of 100, and one from the
        // prize.
        EXPECT_EQ(Tokens(), 2);
        EXPECT_EQ(FindAllWithTag(tags::kExperience).size(), 1);
        EXPECT_TRUE(arena->enemiesDefeated);

        arena.RunSeconds(3.1f);
        // The body stays for more than three seconds and is gone by 3.4.
        EXPECT_TRUE(bot);
        arena.RunSeconds(0.3f);
        EXPECT_FALSE(bot);
    }
}

TEST(Enemy, TheBossClosesItsBarAndShowersLoot) {
    Arena arena;
    arena->gameData->lootDropChance = 100;
    Object& boss = PlaceBoss({0, 0, 25}, 180, {0, 1, 5}, {4, 2, 1}, {.loot = {Token()}});
    // The bar opens because the player comes near, so he has to be moved before it is checked.
    arena.MoveHero({0, 0, 5});
    arena.RunSeconds(0.2f);
    EXPECT_TRUE(arena->bossFightPanel->object().IsActive());
    boss.GetInChildren<EnemyScript>()->TakeDamage(100'000);
    // No time runs after the blow, so the bar must close at the moment of death.
    EXPECT_FALSE(arena->bossFightPanel->object().IsActive());
    // The loot list has a single entry, yet the boss drops sixteen.
    EXPECT_EQ(Tokens(), 16);
}

TEST(Projectile, HurtsOnlyTheOtherSideAndOnlyOnce) {
    using Side = BulletScript::BulletType;
    for (Side side : {Side::Player, Side::Arrow, Side::Enemy, Side::Intro}) {
        Arena arena;
        const EnemyScript& bot = arena.Add(Foe::Brawler, {0, 0, 20});
        // Whatever their side, these can touch both targets.
        for (Vec3 from : {Vec3(0, 1, -3), Vec3(0, 1, 17)}) {
            // One shot starts three units before the player and the other three units before the
            // enemy, so each target is met by a shot of the same side in every round.
            BulletScript& shot = *BulletScript::Fire(PlayerBulletPrefab(), from, {}, 7, nullptr);
            shot.bulletType = side;
            shot.object().SetLayer(Layer::Default);
        }
        arena.RunSeconds(0.4f);
        // Exactly 7 means that the shot counted once, and 0 that it passed the wrong side without
        // harm.
        EXPECT_EQ(arena.Wounds(), side == Side::Enemy ? 7 : 0);
        EXPECT_EQ(bot.maxHealth - bot.Health, side == Side::Player || side == Side::Arrow ? 7 : 0);
        // Shots are used up even when they hurt no one.
        EXPECT_TRUE(FindAll<BulletScript>().empty());
    }
}

TEST(Projectile, OneThatMeetsNothingExpires) {
    Arena arena;
    // It flies at a height of 5, above anything it could hit, so only its age of about two seconds
    // can end it.
    const Ref<BulletScript> shot = BulletScript::Fire(PlayerBulletPrefab(), {0, 5, 0}, {}, 1, nullptr);
    arena.RunSeconds(1.9f);
    EXPECT_TRUE(shot);
    arena.RunSeconds(0.2f);
    EXPECT_FALSE(shot);
}

TEST(Bomb, KillsRaidersAndDamagesTurretsAndBreakablesButSparesTheRest) {
    Arena arena;
    const Vec3 at{0, 0, 22};
    // The boss and the spider are as near as those who are hurt, so they are spared for what they
    // are and not for their distance. The brawler, six units off, is simply out of reach.
    const EnemyScript &boss = arena.Add(Foe::Boss, at + Vec3(2.5f, 0, 0)),
                      &spider = arena.Add(Foe::Spider, at + Vec3(-2, 0, 0));
    arena.Add(Foe::Captain, at + Vec3(0, 0, 2));
    arena.Add(Foe::Brawler, at + Vec3(-6, 0, 0));
    const auto& turret = arena.Add<CannonScript>(MortarTurretPrefab(10), at + Vec3(-2, 0, -2.5f));
    const auto& barrel = arena.Add<DestroyableObject>(BreakablePrefab(Breakable::Barrel), at + Vec3(1, 0, -2));
    const auto& wall = arena.Add<WallScript>(WallPrefab(), at + Vec3(0, 0, 3));

    // The power is copied at once, because the bomb goes off during the half second that follows.
    const int power = arena.Add<BombScript>(BombPrefab(), at).power;
    arena.RunSeconds(0.5f);
    EXPECT_THAT(arena.kills, ElementsAre("Captain"));
    EXPECT_EQ(turret.maxHealth - turret.health, power);
    EXPECT_EQ(barrel.maxHealth - barrel.currentHealth, power);
    // The three sums are compared together, so damage to any one of them makes the check fail.
    EXPECT_EQ(boss.Health + spider.Health + wall.health, boss.maxHealth + spider.maxHealth + wall.maxHealth);
}

TEST(Bomb, AThrowMeetsARaiderWhoStandsOrCharges) {
    for (float distance : {3.0f, 6.0f, 9.5f}) {
        for (bool charges : {false, true}) {
            Arena arena;
            // A hidden player is not noticed, so the raider stands still, while a visible one
            // makes it charge.
            arena.Hero().hided = !charges;
            arena.Hero().closestEnemy = arena.Add(Foe::Brawler, {0, 0, distance}).object();
            // A charging raider is on the move by now, so the throw has to allow for where it will
            // be.
            arena.RunSeconds(0.7f);
            arena.Hero().ThrowTheBomb();
            arena.RunSeconds(2);
            EXPECT_EQ(arena.kills.size(), 1) << distance << (charges ? " charging" : " standing");
        }
    }
}

TEST(Patrol, StrollsUntilThereIsSomeoneToFight) {
    Arena arena;
    const Object& guard = PlacePatrol(Foe::Brawler, {{-4, 0, 20}, {4, 0, 20}, {4, 0, 24}});
    // The guard must reach one end of the route and then the other, which shows that it goes on
    // after its first stop.
    EXPECT_TRUE(arena.RunUntil([&] { return guard.Position().x > 3.5f; }, 60));
    EXPECT_TRUE(arena.RunUntil([&] { return guard.Position().x < -3.5f; }, 60));
    arena.MoveHero({0, 0, 15});
    EXPECT_TRUE(arena.RunUntil([&] { return arena.Wounds() > 0; }, 5));
}

TEST(Patrol, WithoutDestinationsItSwitchesOff) {
    TestEngine engine;
    const PatrolScript& patrol = Object::Create("Lost").Add<PatrolScript>();
    engine.RunSeconds(2);
    EXPECT_FALSE(patrol.IsEnabled());
    EXPECT_TRUE(engine.Logged("No patrol destinations set."));
}

TEST(Spawner, MakesAFigureAtOnceAndThenEveryTenSeconds) {
    TestEngine engine;
    EnemySpawner& spawner = Object::Create("Spawner").Add<EnemySpawner>();
    // The place and the prefab are set before time runs, because the first figure appears at once.
    spawner.spawnPos = Object::Create("Gate", {3, 0, 4});
    spawner.enemyPrefab = {"Figure", [](Object& root) { root.SetTag(tags::kEnemy); }};
    engine.RunSeconds(9.5f);
    // After 9.5 seconds there is only the first figure. By 20.5 seconds those due at 10 and 20
    // have joined it, which makes three.
    ASSERT_EQ(FindAllWithTag(tags::kEnemy).size(), 1u);
    EXPECT_EQ(FindWithTag(tags::kEnemy)->Position(), Vec3(3, 0, 4));
    engine.RunSeconds(11);
    EXPECT_EQ(FindAllWithTag(tags::kEnemy).size(), 3u);
}

TEST(Watcher, ChasesWhatIsInItsConeAndThenGivesUp) {
    Arena arena;
    Object& root = Object::Create("Watcher", {0, 0, 8});
    EnemyAIController& watcher = root.Add<EnemyAIController>();
    watcher.navMeshAgent = root.Add<NavAgent>();
    watcher.animator = root.Add<Animator>(StateMachine());
    watcher.playerMask = layers::kPlayer;
    // The only waypoint is where the watcher already stands, so it does not wander off while
    // patrolling.
    watcher.waypoints = {Object::Create("Post", root.Position())};
    arena.RunSeconds(1);
    EXPECT_TRUE(watcher.IsPatrolling());

    // The player appears ten units ahead and three aside, about 17 degrees off the middle of the
    // view. Before this he was behind the watcher's back.
    arena.MoveHero({3, 0, 18});
    arena.RunSeconds(0.1f);
    EXPECT_FALSE(watcher.IsPatrolling());
    arena.MoveHero({0, 0, -25});
    // The player is far away by now, but the watcher still goes to where it last saw him, and only
    // then returns to its patrol.
    EXPECT_TRUE(arena.RunUntil([&] { return Distance(root.Position(), {3, 0, 18}) < 0.5f; }, 3));
    EXPECT_TRUE(arena.RunUntil([&] { return watcher.IsPatrolling(); }, 6));
}

}  // namespace
}  // namespace tide
