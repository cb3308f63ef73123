/*
 * Covers gathering from trees and mines, the regrowth of nodes, the pickups they and others drop,
 * and the models that fly to the stack. PlaceNode puts a node at an offset from the hero and the
 * game runs until he has worked on it, or the test calls OnHit itself with the node out of his
 * reach. A node's destroyIndex goes up with hits and down with regrowth, so it serves as the
 * measure of progress. Yields are counted from the store, from pickups still lying about, or from
 * both.
 */
#include <functional>

#include <gtest/gtest.h>

#include "content/prefabs/nodes/nodes.h"
#include "content/prefabs/pickups/drops.h"
#include "engine/animation/animator.h"
#include "engine/platform/platform.h"
#include "engine/scene/find.h"
#include "game/core/data/game_data.h"
#include "game/economy/nodes/resource_script.h"
#include "game/economy/pickups/item_script.h"
#include "game/economy/pickups/pickup_item.h"
#include "game/player/cards/round_skills_manager.h"
#include "game/player/character/player.h"
#include "game/player/character/player_combat.h"
#include "game/player/character/stack_pool.h"
#include "game/player/enemies/enemy_script.h"
#include "game/player/progression/experience_controller.h"
#include "tests/support/hero_game.h"

namespace tide {
namespace {

constexpr Vec3 kBeside{0, 0, 1.4f};
constexpr Vec3 kOutOfReach{0, 0, 7};

// The harvester level belongs to the whole game, not to this node. A test that wants another level
// must set it after placing, as the regrowth test does.
ResourceScript& PlaceNode(HeroGame& game, const Prefab& prefab, Vec3 offset) {
    // A harvester level below zero never wins its roll, which makes yields exact.
    game->perksData->harvester.perksLevel = -1;
    return *Place(prefab, game.At(offset)).Get<ResourceScript>();
}

/// As a player does, with the stick; the push stops any swing before he is out of a zone.
void WalkAway(HeroGame& game) {
    const auto send = [&](InputEvent::Kind kind) { game.Device().Send({.kind = kind, .key = InputEvent::Key::Down}); };
    send(InputEvent::Kind::KeyDown);
    const Vec3 start = game.Hero().object().Position();
    // Expects rather than asserts, because an assertion would return at once and leave the key
    // held down.
    EXPECT_TRUE(game.RunUntil([&] { return Distance(game.Hero().object().Position(), start) > 5; }, 5));
    send(InputEvent::Kind::KeyUp);
    game.RunSeconds(0.3f);
}

TEST(Gathering, EachNodeYieldsToItsOwnTool) {
    struct Case {
        Prefab node;
        std::vector<std::string> worn;
        const char* resource;
        int yield;
    };
    const Case cases[] = {
        {AppleTreePrefab(), {}, "Apple", 5},
        {TreePrefab(), {"StonePickaxe"}, "Wood", 0},
        {TreePrefab(), {"StoneAxe"}, "Wood", 4},
        {MinePrefab(ResourceType::Iron), {"IronAxe"}, "Iron", 0},
        {MinePrefab(ResourceType::Iron), {"IronPickaxe"}, "Iron", 8},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.node.name);
        HeroGame game({.worn = each.worn});
        const ResourceScript& node = PlaceNode(game, each.node, kBeside);
        game.RunSeconds(7);
        // Drops not yet collected are counted with the store, so the total does not depend on how
        // quickly the hero picks them up. The next check still wants at least half, rounded down,
        // in the store: 2 of 5 apples.
        EXPECT_EQ(game.Count(each.resource) + std::ssize(FindAll<PickupItem>()), each.yield);
        EXPECT_GE(game.Count(each.resource), each.yield / 2);
        // The wrong tool leaves the node untouched and still collectable; the right one uses it up
        // within the time given.
        EXPECT_EQ(node.CanCollect(), each.yield == 0);
        EXPECT_FALSE(game.Combat().isCollecting);
    }
}

TEST(Gathering, OneSwingHitsTwoTreesAndASpentOneDoesNotStopTheOther) {
    HeroGame game({.worn = {"StoneAxe"}});
    ResourceScript& nearer = PlaceNode(game, TreePrefab(), {0, 0, 1.3f});
    const ResourceScript& farther = PlaceNode(game, TreePrefab(), {0, 0, -1.5f});
    // One hit short of being spent, so the swing that finishes this tree is also the first to
    // touch the other, whose index must then be exactly 1.
    nearer.destroyIndex = 2;
    ASSERT_TRUE(game.RunUntil([&] { return nearer.destroyIndex == 3; }));
    EXPECT_EQ(farther.destroyIndex, 1);
    EXPECT_TRUE(game.RunUntil([&] { return !farther.CanCollect(); }, 4));
}

TEST(Gathering, StopsForAnEnemy) {
    HeroGame game({.worn = {"StoneAxe"}});
    const ResourceScript& tree = PlaceNode(game, TreePrefab(), kBeside);
    // An enemy five units off is enough to keep the hero from the tree beside him; once it is dead
    // he starts by himself.
    EnemyScript& enemy = game.PlaceDummy({0, 0, -5});
    game.RunSeconds(2);
    EXPECT_EQ(tree.destroyIndex, 0);
    enemy.TakeDamage(5000);
    EXPECT_TRUE(game.RunUntil([&] { return tree.destroyIndex > 0; }, 2));
}

TEST(Gathering, LeavingTheNodeEndsTheWork) {
    using Leave = void (*)(HeroGame&);
    // Declared as a function pointer so that it has the same type as &WalkAway, which the braced
    // list in the loop needs to deduce its element type.
    const Leave carryAway = [](HeroGame& game) { game.MoveHeroTo(kOutOfReach); };
    for (const Leave leave : {carryAway, &WalkAway}) {
        HeroGame game({.worn = {"StoneAxe"}});
        PlaceNode(game, TreePrefab(), kBeside);
        const Object& axe = *game.Owned("StoneAxe")->itemModel;
        // Leaves in mid-swing, when the work flag, the drawn axe and the animation all have to be
        // undone.
        ASSERT_TRUE(
            game.RunUntil([&] { return game.Combat().isCollecting && game.Hero().animator->IsInState("Chop"); }));
        EXPECT_TRUE(axe.IsActive());

        leave(game);
        EXPECT_FALSE(game.Combat().isCollecting || game.Hero().currentResource);
        EXPECT_FALSE(axe.IsActive());
        EXPECT_FALSE(game.Hero().animator->IsInState("Chop"));
    }
}

TEST(Gathering, LeavingTheNodeLeavesTheFightItsWeapon) {
    // The sword picks apples and fights: drawn against a raider, it stays drawn when he walks off the tree.
    HeroGame game({.worn = {"IronSword"}});
    PlaceNode(game, AppleTreePrefab(), kBeside);
    const Object& sword = *game.Owned("IronSword")->itemModel;
    ASSERT_TRUE(game.RunUntil([&] { return game.Combat().isCollecting; }));
    game.PlaceDummy({1.2f, 0, 0});
    // Waits until the sword is out for the fight, since until then it is drawn only for the
    // apples.
    ASSERT_TRUE(game.RunUntil([&] { return game.Combat().lastWeaponMode == PlayerCombat::WeaponDisplayMode::Melee; }));

    WalkAway(game);
    // The sword is expected to stay out only while there is someone to fight, so the check after
    // this one depends on the enemy still being the target.
    ASSERT_TRUE(game.Combat().currentEnemy);
    EXPECT_TRUE(sword.IsActive());
}

TEST(ResourceNode, HitsAtOnceNeverTakeMoreStagesThanThereAre) {
    HeroGame game({.worn = {"IronAxe"}});
    ResourceScript& tree = PlaceNode(game, TreePrefab(), kOutOfReach);
    // Lets the node start up before it is hit.
    game.RunFrames();
    // All nine hits land with no frame between them. The tree still gives only its 4 pieces and
    // ends on its last part, rather than counting past it.
    for (int hit = 0; hit < 9; ++hit) tree.OnHit("Lumberjack");
    game.RunSeconds(0.2f);
    EXPECT_EQ(FindAll<PickupItem>().size(), 4u);
    EXPECT_TRUE(tree.objectParts.back()->IsActive());
}

TEST(ResourceNode, RegrowsAStageAtATimeAndTwiceAsFastWithThePerk) {
    HeroGame game;
    ResourceScript& mine = PlaceNode(game, MinePrefab(ResourceType::Stone), kOutOfReach);
    // Must follow PlaceNode, which sets the level to -1.
    game->perksData->harvester.perksLevel = 100;
    game.RunFrames();
    mine.OnHit("Player");
    mine.OnHit("Player");
    // The checks at 9.9, 14.9 and 15.5 seconds fit a first stage back at about ten seconds and,
    // with the perk unlocked just before that, a second one five seconds later.
    game.RunSeconds(9.9f);
    EXPECT_EQ(FindAll<PickupItem>().size(), 4u);
    EXPECT_EQ(mine.destroyIndex, 2);

    game.Unlock(Perk::FastRegrowth);
    game.RunSeconds(5);
    EXPECT_EQ(mine.destroyIndex, 1);
    EXPECT_TRUE(mine.regenImageRoot->IsActive());
    game.RunSeconds(0.6f);
    EXPECT_TRUE(mine.objectParts.front()->IsActive());
    EXPECT_FALSE(mine.regenImageRoot->IsActive());
}

TEST(Pickups, GoodsGoToTheStoreAndGearToTheInventory) {
    HeroGame game;
    Instantiate(PickupPrefab("Gold", 3), game.At({1, 1, 0}));
    Instantiate(PickupPrefab("Cutlass"), game.At({-1, 1, 0}));
    Instantiate(PickupPrefab("Stone"), game.At({0, 1, 0})).Get<PickupItem>()->Launch(kForward * 0.1f);
    // Lies out of reach at first. Moving the hero to 5 leaves it two units away, near enough to be
    // collected.
    Instantiate(PickupPrefab("Wood"), game.At(kOutOfReach + kUp));
    game.RunSeconds(3);
    EXPECT_EQ(game.Count("Wood"), 0);
    game.MoveHeroTo({0, 0, 5});
    game.RunSeconds(1);

    // Counts are read after a relaunch, so they prove the pickups were saved as well as collected.
    game.Launch();
    EXPECT_EQ(std::tuple(game.Count("Gold"), game.Count("Stone"), game.Count("Wood")), std::tuple(3, 1, 1));
    EXPECT_TRUE(game.Owned("Cutlass"));
}

TEST(Pickups, LootAndOrbsCountOnceAndDoubleUnderACard) {
    HeroGame game;
    // Returns running totals, not gains. The second drop adds 6 iron and 20 experience to the
    // first 3 and 10, giving 9 and 30.
    const auto dropBoth = [&] {
        Instantiate(LootPrefab("Iron", 3), game.At({1, 0, 0}));
        ItemScript& orb = *Instantiate(ExperienceOrbPrefab(), game.At({-1, 0, 0})).Get<ItemScript>();
        orb.experience = 10;
        orb.StartColliderSwitch();
        game.RunSeconds(1.5f);
        return std::pair(game.Count("Iron"), game->experienceController->experienceData.currentExperience);
    };
    EXPECT_EQ(dropBoth(), std::pair(3, 10));
    game->roundSkillManager->skillsState = RoundSkillsManager::SkillsState::Activated;
    EXPECT_EQ(dropBoth(), std::pair(9, 30));
    EXPECT_TRUE(FindAll<ItemScript>().empty());
}

TEST(Pickups, AToolOnTheGroundUnlocksItsKind) {
    HeroGame game;
    // Both flags are cleared so that the test can see which one the pickup sets.
    game->gameData->axeUnlocked = game->gameData->pickAxeUnlocked = false;
    Instantiate(ToolUnlockPrefab("PickAxe"), game.At({1, 0, 0}));
    game.RunSeconds(0.2f);
    EXPECT_FALSE(game->gameData->axeUnlocked);
    EXPECT_NE(game.SavedText("gameData.json").find(R"("pickAxeUnlocked":true)"), std::string::npos);
}

TEST(FlyingGoods, ThePoolGrowsOnlyWhenAllItsModelsAreInTheAir) {
    HeroGame game;
    PlayerCombat& combat = game.Combat();
    // A reference to the live list, so its size follows the pool as it grows.
    const std::vector<Object*>& models = StackPool::Shared().object().Children();
    const std::size_t stocked = models.size();
    for (int round = 0; round < 2; ++round) {
        // No frame passes between these starts, so all the models are needed at once and two have
        // to be added. The second round must make do with those, leaving the size at stocked + 2.
        for (int flight = 0; flight < StackPool::kPoolSize + 2; ++flight) {
            combat.Start(combat.AnimateStack("wood", combat.itemTakingPosition, game->object()));
        }
        game.RunSeconds(0.6f);
        EXPECT_EQ(models.size(), stocked + 2);
        EXPECT_TRUE(std::ranges::none_of(models, &Object::IsActive));
    }
}

}  // namespace
}  // namespace tide
