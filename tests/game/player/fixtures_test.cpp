/*
 * Sets up fixtures, turrets, traps and the ragdoll boss near a hero, lets game time run, and
 * checks experience, wounds, tags and log lines. Most tests build an `Arena`; one uses a bare
 * `TestEngine` to do without the game controller. The two tests about paying out share one helper,
 * which destroys its target, so whatever they need from the target has to be read before the call.
 * Where a loop builds a new arena on each pass, wounds count from zero again.
 */
#include "content/prefabs/combat/fixtures.h"

#include <set>

#include <gtest/gtest.h>

#include "content/scenes/workshop/combat_yard.h"
#include "engine/navigation/nav_mesh.h"
#include "game/player/enemies/boss_script.h"
#include "game/player/enemies/enemy_type.h"
#include "game/player/fixtures/enemies_at_island.h"
#include "game/player/fixtures/loot_box.h"
#include "game/player/fixtures/trap_script.h"
#include "game/player/fixtures/wall_script.h"
#include "game/player/towers/cannon_script.h"
#include "tests/support/arena.h"

namespace tide {
namespace {

/// Destroys `target`, hits the wreck again, and expects that to change nothing.
void ExpectToPayOutOnce(Arena& arena, Object& target) {
    // Taken before the blows, because the reference tells at the end whether the whole object is
    // gone, when `target` itself can no longer be asked.
    const Ref<Object> root = target.Root();
    SCOPED_TRACE(root->Name());
    ASSERT_TRUE(DealDamage(target, 1));
    EXPECT_EQ(target.Tag(), tags::kEnemy);
    DealDamage(target, 100'000);
    EXPECT_EQ(target.Tag(), kUntagged);

    // Counted after the fatal blow, so its reward is already included and the next blow must add
    // neither experience nor dropped objects.
    const int experience = arena.Experience(), objects = ObjectCount();
    DealDamage(target, 100'000);
    EXPECT_EQ(arena.Experience(), experience);
    EXPECT_EQ(ObjectCount(), objects);
    arena.RunSeconds(2.2f);
    EXPECT_FALSE(root);
}

TEST(Fixture, EachBlocksTheWayUntilItFallsAndPaysOutOnce) {
    Arena arena;
    const Vec3 at{0, 0, 20};
    for (const Prefab& prefab : {WallPrefab(), RaiderBasePrefab(), StrongholdPrefab(), LootCratePrefab(),
                                 BreakablePrefab(Breakable::Urn), BallistaTurretPrefab(), MortarTurretPrefab()}) {
        Object& fixture = arena.Add<EnemyType>(prefab, at).object();
        // The spot lies off the navigation mesh while the fixture stands and must be back on it
        // afterwards, which also clears it for the next prefab.
        EXPECT_FALSE(NavMesh::SamplePosition(at, 0.3f)) << prefab.name;
        ExpectToPayOutOnce(arena, fixture);
        EXPECT_TRUE(NavMesh::SamplePosition(at, 0.3f)) << prefab.name;
    }
    // Asked of the sum after the loop, so a single fixture may pay nothing.
    EXPECT_GT(arena.Experience(), 0);
}

TEST(Fixture, TheRagdollBossFindsAHiddenPlayerAndPaysOutOnce) {
    Arena arena;
    PlaceCombatYard({-20, 0, 16});
    BossScript& boss = *FindFirst<BossScript>();
    arena.Hero().hided = true;
    EXPECT_TRUE(arena.RunUntil([&] { return arena.Wounds() > 0; }));
    // `boss` is destroyed by the helper, so its reward is added up beforehand.
    const int experience = arena.Experience() + boss.experience;
    ExpectToPayOutOnce(arena, boss.object());
    EXPECT_EQ(arena.Experience(), experience);
}

TEST(Fixture, TheRagdollBossWithoutAGameControllerSaysSoAndStillFalls) {
    TestEngine engine;
    {
        const Wiring wiring;
        Object& floor = Object::Create("Floor");
        floor.SetLayer(layers::kGround);
        // One unit thick and centred at -0.5, so the top of the floor lies at height 0.
        floor.Add<BoxCollider>(Vec3(60, 1, 60), Vec3(0, -0.5f, 0));
        floor.Add<NavSurface>();
        PlaceCombatYard({});
    }
    engine.RunSeconds(1);
    BossScript& boss = *FindFirst<BossScript>();
    EXPECT_TRUE(engine.Logged("BossScript Body: there is no game controller"));
    const Ref<Object> root = boss.parent;
    boss.TakeDamage(100'000);
    engine.RunSeconds(2.2f);
    EXPECT_FALSE(root);
}

TEST(Fixture, OnlyABaseCountsTowardItsIsland) {
    Arena arena;
    auto& islands = Object::Create("Islands").Add<EnemiesAtIsland>().container.enemiesIsland;
    islands.resize(2);
    // The bases differ in their second argument, the island. Island 1 has an entry and counts one
    // building; 7 lies past the two entries and must be ignored, as must the wall.
    for (const Prefab& prefab : {WallPrefab(), RaiderBasePrefab(1, 1), RaiderBasePrefab(1, 7)}) {
        arena.Add<WallScript>(prefab, {0, 0, 20}).TakeDamage(1000);
    }
    EXPECT_EQ(islands[0].destroyedBuildings, 0);
    EXPECT_EQ(islands[1].destroyedBuildings, 1);
}

TEST(Fixture, ACratesLootExcludesItsUpperBound) {
    Arena arena;
    std::set<std::size_t> counts;
    // With bounds 2 and 4 a crate may drop 2 or 3. Thirty crates make it very unlikely that one of
    // the two never turns up, and counting from `before` leaves out tokens of earlier crates.
    for (int i = 0; i < 30; ++i) {
        LootBox& crate = arena.Add<LootBox>(LootCratePrefab(1, {Token()}), {0, 0, 20});
        crate.dropChance_min = 2;
        crate.dropChance_max = 4;
        const std::size_t before = Tokens();
        crate.TakeDamage(1000);
        counts.insert(Tokens() - before);
    }
    EXPECT_EQ(counts, (std::set<std::size_t>{2, 3}));
}

TEST(Turret, HitsAStillPlayerAnywhereInRangeEvenInHiding) {
    for (const Prefab& prefab : {BallistaTurretPrefab(), MortarTurretPrefab()}) {
        // 7.8 and 8.2 lie on either side of the range of 8. Within it, 2.5 seconds must bring
        // exactly one hit.
        for (float distance : {2.0f, 5.0f, 7.8f, 8.2f}) {
            Arena arena;
            arena.Hero().hided = true;
            const auto& turret = arena.Add<CannonScript>(prefab, {distance, 0, 0}, 45);
            arena.RunSeconds(2.5f);
            EXPECT_EQ(arena.Wounds(), distance < 8 ? turret.towerDamage : 0) << prefab.name << " at " << distance;
        }
    }
}

TEST(Trap, SpikesStrikeEverySecondAndASnareOnce) {
    // The spikes strike three times in the stay of 2.5 seconds and once in that of 0.5, which
    // makes 4. The snare stays sprung, so the second visit adds nothing.
    for (const auto& [prefab, strikes] : {std::pair{SpikeTrapPrefab(10), 4}, {SnareTrapPrefab(10), 1}}) {
        Arena arena;
        Place(prefab, {5, 0, 0});
        for (float stay : {2.5f, 0.5f}) {
            arena.MoveHero({5, 0, 0});
            arena.RunSeconds(stay);
            arena.MoveHero({});
            arena.RunSeconds(0.1f);
        }
        arena.RunSeconds(2);
        EXPECT_EQ(arena.Wounds(), 10 * strikes) << prefab.name;
    }
}

TEST(Trap, IsSetAgainAfterItsVictimHasDiedInIt) {
    Arena arena;
    Place(SpikeTrapPrefab(100), {0, 0, 20});
    // The second brawler steps on the same spot after the first has died there, so the trap must
    // not go on waiting for the dead one to leave.
    for (int i = 0; i < 2; ++i) {
        arena.Add(Foe::Brawler, {0, 0, 20});
        arena.RunSeconds(0.3f);
    }
    EXPECT_EQ(arena.kills.size(), 2);
}

TEST(Trap, ItsFlagsCanBeSetByName) {
    Arena arena;
    TrapScript& snare = arena.Add<TrapScript>(SnareTrapPrefab(), {5, 0, 0});
    BoolChanger& changer = snare.object().Add<BoolChanger>();
    // A snare marked as sprung beforehand does not hurt him when he steps in.
    changer.ChangeBool(snare, "trapActivated", true);
    arena.MoveHero({5, 0, 0});
    arena.RunSeconds(0.2f);
    EXPECT_EQ(arena.Wounds(), 0);
    changer.ChangeBool(snare, "trapDamage", true);
    EXPECT_TRUE(arena.Logged("Bool 'trapDamage' not found or is not of type bool in 'TrapScript'."));
}

}  // namespace
}  // namespace tide
