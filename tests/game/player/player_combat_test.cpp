/*
 * Puts a hero with chosen gear and resources in front of dummies, walls and breakables, and checks
 * how he picks a target, strikes, shoots and smashes. `game.` calls the test support, while
 * `game->` reaches the running game. Combat goes on by itself as time runs: tests set the
 * distance, let seconds pass and read health, ammunition and durability. Enemies are moved with
 * `Warp` to switch between melee, shooting and neither.
 */
#include "game/player/character/player_combat.h"

#include <gtest/gtest.h>

#include "content/prefabs/combat/fixtures.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/find.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/data/item_data.h"
#include "game/core/data/resources_data.h"
#include "game/core/data/tags.h"
#include "game/player/character/player.h"
#include "game/player/display/weapon_ui_controller.h"
#include "game/player/enemies/enemy_script.h"
#include "game/player/enemies/enemy_type.h"
#include "game/player/fixtures/destroyable_object.h"
#include "game/player/fixtures/loot_box.h"
#include "game/player/projectiles/bomb_script.h"
#include "tests/support/hero_game.h"

namespace tide {
namespace {

// The bare figure from the item data, without `damageBonus`, so a test that sets a bonus adds it
// itself.
int DamageOf(const ItemPtr& weapon) {
    return weapon->baseItemData->baseDamage;
}

TEST(PlayerCombat, SwitchesTargetOnlyForAClearlyNearerEnemy) {
    HeroGame game;
    const EnemyScript& first = game.PlaceDummy({0, 0, 3});
    // The first enemy has to be his target before the second appears, or there would be nothing to
    // switch from.
    game.RunSeconds(0.1f);
    EnemyScript& second = game.PlaceDummy({0, 0, -2.9f});
    game.RunSeconds(0.1f);
    EXPECT_EQ(game.Combat().currentEnemy.Get(), &first);

    // At 2.9 the second is nearer than the first by 0.1, which is not enough to switch; at 2.7 it
    // is nearer by 0.3, which is.
    second.navMeshAgent->Warp(game.At({0, 0, -2.7f}));
    game.RunSeconds(0.1f);
    EXPECT_EQ(game.Combat().currentEnemy.Get(), &second);
    EXPECT_TRUE(game.Hero().healthSlider->IsActive());
}

TEST(PlayerCombat, AWallHidesAnEnemyButIsItselfWorthABomb) {
    HeroGame game({.resources = {{"Bomb", 2}}});
    // With nothing to aim at, the throw must not spend a bomb.
    game->ThrowTheBomb();
    EXPECT_EQ(game.Count("Bomb"), 2);

    Object& wall = Place(WallPrefab(), game.At({0, 0, 3}));
    game.PlaceDummy({0, 0, 6});
    game.RunSeconds(0.1f);
    // The wall at 3 stands between him and the dummy at 6, so combat has no enemy, yet
    // `closestEnemy` is set. It may be a child of the wall prefab, hence `IsWithin`.
    EXPECT_FALSE(game.Combat().currentEnemy || game.Combat().enemyIsNear);
    ASSERT_TRUE(game.Hero().closestEnemy);
    EXPECT_TRUE(game.Hero().closestEnemy->IsWithin(wall));

    game->ThrowTheBomb();
    EXPECT_EQ(game.Count("Bomb"), 1);
    EXPECT_TRUE(FindFirst<BombScript>());
}

TEST(PlayerCombat, ASwingLandsTwoBeatsAndWearsTheWeaponOnce) {
    HeroGame game({.worn = {"IronSword"}});
    const ItemPtr sword = game.Owned("IronSword");
    const int durability = sword->durability;
    sword->damageBonus = 2;
    game.Hero().currentAttack = 10;
    game.Unlock(Perk::HeavyBlows);
    const EnemyScript& enemy = game.PlaceDummy({0, 0, 1.5f});

    // For a melee weapon `attackRate` counts swings per second, so three swings take 3 divided by
    // it; the 0.1 is a margin.
    game.RunSeconds(3 / sword->baseItemData->attackRate + 0.1f);
    // Each blow adds up the sword's own damage, its bonus of 2, and the attack of 10, which
    // HeavyBlows lifts to 13.
    EXPECT_EQ(enemy.Health, 1000 - 3 * (DamageOf(sword) + 2 + 13));
    EXPECT_EQ(sword->durability, durability - 3);
    EXPECT_EQ(sword->experience, 3);
    EXPECT_TRUE(sword->itemModel->IsActive());
}

TEST(PlayerCombat, NeitherBeatLandsOutOfReachOrInACutScene) {
    HeroGame game;
    // The longer range lets `CanMelee` hold at 2.5 although a blow does not reach that far. This
    // keeps the wish to strike apart from the hit itself.
    game.Hero().equippedMeleeWeapon->baseItemData->range = 3;
    EnemyScript& enemy = game.PlaceDummy({0, 0, 2.5f});
    game.RunSeconds(2);
    EXPECT_TRUE(game.Combat().CanMelee());
    EXPECT_EQ(enemy.Health, 1000);

    game.Combat().cutSceneActive = true;
    // Lets a swing already under way run out before the enemy comes within reach, so that any
    // damage afterwards would come from the cut scene failing to stop him.
    game.RunSeconds(1);
    enemy.navMeshAgent->Warp(game.At({0, 0, 1.5f}));
    game.RunSeconds(2);
    EXPECT_EQ(enemy.Health, 1000);
}

TEST(PlayerCombat, CriticalBlowsAndLifeLeechComeUpInALongFight) {
    HeroGame game;
    game.Unlock(Perk::CriticalBlows);
    game.Unlock(Perk::LifeLeech);
    game.Hero().currentHealth = 10;
    // With health this large, ordinary blows could not take 30 percent in 40 seconds. Only
    // critical blows that cost a share of the enemy's health can.
    const EnemyScript& enemy = game.PlaceDummy({0, 0, 1.5f}, 1e9f);
    EXPECT_TRUE(game.RunUntil([&] { return enemy.Health < enemy.maxHealth * 0.7f; }, 40));
    EXPECT_TRUE(game.RunUntil([&] { return game.Hero().currentHealth > 10; }, 40));
}

TEST(PlayerCombat, EveryGunHitsItsMarkAndSpendsAUnitForEachBarrel) {
    struct Case {
        const char* gun;
        const char* ammo;
        int barrels;
    };
    for (const auto& [name, ammo, barrels] :
         {Case{"Bow", "Arrow", 1}, {"Pistol", "Ammo", 1}, {"Rifle", "Ammo", 1}, {"Blunderbuss", "Shells", 3}}) {
        SCOPED_TRACE(name);
        // Ammunition for exactly three shots, such as 9 shells for the three barrels of the
        // blunderbuss, so the spare time below cannot bring a fourth.
        HeroGame game({.resources = {{ammo, 3 * barrels}}, .worn = {name}});
        const ItemPtr gun = game.Owned(name);
        // Takes chance out of the aim, so that the damage can be compared exactly.
        gun->baseItemData->ignoreAccuracy = true;
        const EnemyScript& enemy = game.PlaceDummy({2, 0, 5});
        // For guns `attackRate` is the seconds between shots, so it is multiplied here, unlike for
        // the sword; two more seconds let the last shot arrive.
        game.RunSeconds(3 * gun->baseItemData->attackRate + 2);

        EXPECT_EQ(game.Count(ammo), 0);
        EXPECT_EQ(enemy.Health, 1000 - 3 * barrels * DamageOf(gun));
        // Wear goes by the shot and not by the barrel: the blunderbuss spends 9 shells but loses 3
        // durability.
        EXPECT_EQ(gun->durability, gun->baseItemData->maxDurability - 3);
    }
}

TEST(PlayerCombat, HoldsFireWhenTooCloseOrShortOfAFullLoad) {
    HeroGame game({.resources = {{"Shells", 2}}, .worn = {"Blunderbuss"}});
    EnemyScript& enemy = game.PlaceDummy({0, 0, 2.9f});
    game.RunSeconds(0.2f);
    EXPECT_FALSE(game.Combat().CanShoot());

    enemy.navMeshAgent->Warp(game.At({0, 0, 5}));
    game.RunSeconds(1.5f);
    EXPECT_TRUE(game.Logged("Not enough ammo: need 3, but have 2"));
    EXPECT_EQ(game.Count("Shells"), 2);
    EXPECT_EQ(enemy.Health, 1000);

    // A gun that has lost its barrels fires nothing, and so spends nothing.
    for (Object* barrel : game.Hero().weaponGo.shootPoint) barrel->SetName("Plugged");
    game.Hero().weaponGo.shootPoint.clear();
    // The third shell completes the load, so the lack of ammunition can no longer be what holds
    // his fire.
    game->resourcesData->AddResourceAmount("Shells", 1);
    game.RunSeconds(1.5f);
    EXPECT_TRUE(game.Logged("Shoot point is missing."));
    EXPECT_EQ(game.Count("Shells"), 3);
}

TEST(PlayerCombat, WeaponDisplayFollowsTheFight) {
    HeroGame game({.resources = {{"Ammo", 1}}, .worn = {"Pistol"}});
    const WeaponUIController& display = *game->weaponUIController;
    EnemyScript& enemy = game.PlaceDummy({0, 0, 5});
    // Stops as soon as the round is spent, while the reload overlay is still nearly full.
    ASSERT_TRUE(game.RunUntil([&] { return game.Count("Ammo") == 0; }));
    EXPECT_EQ(display.weaponIcon->sprite, Sprite("Pistol"));
    EXPECT_EQ(display.ammoCount->text, "0");
    EXPECT_NE(display.ammoCount->color, kWhite);
    EXPECT_GT(display.reloadOverlay->fillAmount, 0.9f);

    // Within reach of a blow he turns to melee, so the display stays but drops the ammunition and
    // the reload overlay.
    enemy.navMeshAgent->Warp(game.At({0, 0, 1.5f}));
    game.RunSeconds(1);
    EXPECT_EQ(display.reloadOverlay->fillAmount, 0);
    EXPECT_TRUE(display.weaponHUD->IsActive());
    EXPECT_FALSE(display.ammoContainer->IsActive());

    enemy.TakeDamage(5000);
    game.RunSeconds(0.1f);
    EXPECT_FALSE(display.weaponHUD->IsActive());
}

TEST(PlayerCombat, HacksAtWhatStandsBesideHimUntilItFalls) {
    for (const Prefab& prefab : {LootCratePrefab(), WallPrefab(), BreakablePrefab(Breakable::Barrel)}) {
        SCOPED_TRACE(prefab.name);
        HeroGame game({.worn = {"IronSword"}});
        const Ref<EnemyType> target = Place(prefab, game.At({0, 0, 1.1f})).GetInChildren<EnemyType>();
        // A target has fallen when it is gone or has lost its enemy tag, since a wreck can outlast
        // the fatal blow. The reference is tested first, because a destroyed target cannot be
        // asked for its tag.
        EXPECT_TRUE(game.RunUntil([&] { return !target || !target->object().HasTag(tags::kEnemy); }, 20));
        game.RunSeconds(1);
        EXPECT_FALSE(game.Combat().isDestroying);
    }
}

TEST(PlayerCombat, HacksAtAWallWhileABreakableStandsNearerToHisSide) {
    // He smashes at the wall, whose middle is nearer; the barrel's side is nearer to his hand.
    HeroGame game({.worn = {"IronSword"}});
    const Ref<EnemyType> wall = Place(WallPrefab(), game.At({0, 0, 0.9f})).Get<EnemyType>();
    // The barrel's middle is about 0.96 away, the root of 0.75² + 0.6², against 0.9 for the wall.
    const Ref<EnemyType> barrel =
        Place(BreakablePrefab(Breakable::Barrel), game.At({0.75f, 0, -0.6f})).Get<EnemyType>();
    const auto stands = [](const Ref<EnemyType>& target) { return target && target->object().HasTag(tags::kEnemy); };
    // Both have to fall, so he must neither get stuck between the two nor stop after the first.
    EXPECT_TRUE(game.RunUntil([&] { return !stands(wall) && !stands(barrel); }, 30));
}

TEST(PlayerCombat, ASmashIsOneBlow) {
    // A breakable takes the sword's damage; a crate, which has no blow of its own in the smash, the hero's attack.
    constexpr int kAttack = 3, kHealth = 400;
    struct Case {
        Prefab prefab;
        float distance;
        bool takesTheSword;
    };
    for (const auto& [prefab, distance, takesTheSword] : {Case{BreakablePrefab(Breakable::Barrel), 1.1f, true},
                                                          {BreakablePrefab(Breakable::EggSac), 1.1f, true},
                                                          {StrongholdPrefab(), 2.6f, true},
                                                          {LootCratePrefab(), 1.1f, false}}) {
        SCOPED_TRACE(prefab.name);
        HeroGame game({.worn = {"IronSword"}});
        game.Hero().currentAttack = kAttack;
        Object& target = Place(prefab, game.At({0, 0, distance}));
        // The target needs one of these two components, since whichever is found decides where
        // health is set and read. A prefab with neither would end in a null pointer.
        auto* breakable = target.GetInChildren<DestroyableObject>();
        auto* crate = target.GetInChildren<LootBox>();
        (breakable ? breakable->maxHealth : crate->health) = kHealth;
        // The health is set before the first frames run, so `currentHealth` can start from the new
        // maximum by the time `lost` reads it.
        game.RunFrames();
        const auto lost = [&] { return kHealth - (breakable ? breakable->currentHealth : crate->health); };

        // Ends on the first loss, so a smash that struck twice at once would show up as double the
        // blow.
        ASSERT_TRUE(game.RunUntil([&] { return lost() > 0; }, 10));
        const int blow = takesTheSword ? DamageOf(game.Owned("IronSword")) : kAttack;
        EXPECT_EQ(lost(), blow);
        game.RunSeconds(5);
        EXPECT_GT(lost(), 2 * blow);
        // Further losses must be whole blows as well: at an attack of 3 the crate may have lost 9
        // or 12, but not 10.
        EXPECT_EQ(lost() % blow, 0);
    }
}

TEST(PlayerCombat, AScriptedWalkFreezesHimUntilHeArrives) {
    HeroGame game;
    PlayerCombat& combat = game.Combat();
    combat.Start(combat.MoveToDestination(game.At({0, 0, 5})));
    // Read before a frame has run, so the walk must take his control away as soon as it starts.
    EXPECT_TRUE(combat.cutSceneActive);
    ASSERT_TRUE(game.RunUntil([&] { return !combat.cutSceneActive; }));
    EXPECT_LT(Distance(combat.object().Position(), game.At({0, 0, 5})), 0.3f);
}

}  // namespace
}  // namespace tide
