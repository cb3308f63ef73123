/*
 * Checks the hero himself: how gear and perks add up to his statistics, how hits, death, food and
 * control work, and what zones do when he enters and leaves. `SetProperties` recomputes his
 * figures, so tests that change perks or gear directly call it before reading them. Opening the
 * bag, buying armor and spending perk points can also touch his state, which is why they are tried
 * on a dead hero. The zone tests move him between the origin and a point 3 units away, outside the
 * zone.
 */
#include "game/player/character/player.h"

#include <gtest/gtest.h>

#include "content/prefabs/nodes/nodes.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "game/core/data/game_data.h"
#include "game/core/data/item_data.h"
#include "game/core/data/tags.h"
#include "game/core/scenes/scenes_controller.h"
#include "game/economy/inventory/inventory_container.h"
#include "game/economy/inventory/item_slot.h"
#include "game/economy/stores/armor_store.h"
#include "game/economy/stores/store_script.h"
#include "game/player/character/animator_helper.h"
#include "game/player/character/player_combat.h"
#include "game/player/enemies/enemy_script.h"
#include "game/player/zones/portal_script.h"
#include "tests/support/hero_game.h"

namespace tide {
namespace {

// Makes a tagged trigger box 2 units wide around `position`, so its sides are 1 unit away and a
// hero moved 3 units off is outside. It does nothing by itself until the caller adds a portal or
// store script.
Object& PlaceZone(std::string_view tag, Vec3 position) {
    Object& zone = Object::Create("Zone", position);
    zone.SetTag(tag);
    zone.Add<BoxCollider>(Vec3(2)).SetTrigger();
    return zone;
}

TEST(Player, StatisticsAddUpFromGearAndPerks) {
    HeroGame game({.worn = {"IronSword", "IronArmor"}});
    Player& hero = game.Hero();
    game->perksData->additionalHealth.perksLevel = 3;
    game->perksData->defence.perksLevel = 2;
    game->perksData->attackStrength.perksLevel = 4;
    hero.equippedArmor->armorBonus = 1;
    hero.SetProperties();

    // The usual 100 and three perk levels.
    EXPECT_EQ(hero.currentHealth, 103);
    // One point comes from the armor's bonus and two from the defence perk, on top of the armor's
    // own value.
    EXPECT_EQ(hero.currentDefence, hero.equippedArmor->baseItemData->baseArmor + 3);
    const int attack = hero.equippedMeleeWeapon->baseItemData->baseDamage + 4;
    EXPECT_EQ(hero.currentAttack, attack);

    // With no weapon left, recomputing logs `NOWEAPON` and keeps the last attack figure instead of
    // dropping it.
    hero.Unequip(*game.Owned("IronSword"));
    hero.SetPlayerStats();
    EXPECT_EQ(hero.currentAttack, attack);
    EXPECT_TRUE(game.Logged("NOWEAPON"));
}

TEST(Player, DefenceSoftensAHitButNeverCancelsIt) {
    HeroGame game;
    Player& hero = game.Hero();
    // Defence is subtracted from the hit of 10, but at least 1 gets through: 8 leaves 2, while 10
    // and 12 would leave 0 and -2 and so cost 1.
    for (const auto& [defence, taken] : {std::pair{8, 2}, {10, 1}, {12, 1}}) {
        hero.currentHealth = 50;
        hero.currentDefence = defence;
        hero.HitDamage(10);
        EXPECT_EQ(hero.currentHealth, 50 - taken) << defence;
    }
}

TEST(Player, DodgedHitsSpareHealthButWearArmor) {
    HeroGame game({.worn = {"SteelArmor"}});
    Player& hero = game.Hero();
    game.Unlock(Perk::Dodge);
    // Enough health to outlive 200 hits, which take 1 each unless he dodges.
    hero.currentHealth = hero.maxHealth = 1000;
    const int durability = hero.equippedArmor->durability;
    for (int hit = 0; hit < 200; ++hit) hero.HitDamage(1);

    // A dodge chance of 16 in 101 spares about 32 of the 200 hits, leaving him near 832. The
    // margin of 18 is about three and a half standard deviations, so chance alone rarely breaks
    // it.
    EXPECT_NEAR(hero.currentHealth, 1000 - 200 * (1 - 16 / 101.0), 18);
    // Armor wears by 1 for every hit, dodged or not.
    EXPECT_EQ(hero.equippedArmor->durability, durability - 200);
}

TEST(Player, DiesOnceInMidFightAndIsRevivedAtHome) {
    HeroGame game;
    Player& hero = game.Hero();
    const EnemyScript& enemy = game.PlaceDummy({0, 0, 1.5f});
    game.RunSeconds(0.5f);
    // His defence is added to the blow, so that the full 100 gets through and kills him.
    hero.HitDamage(100 + hero.currentDefence);
    ASSERT_FALSE(hero.alive);

    // Noted at his death in the middle of a fight; a swing still under way must not hurt the enemy
    // afterwards.
    const float enemyHealth = enemy.Health;
    // Drops the line logged by his death, so that a "Player dead" found below could only come from
    // the second hit.
    game.ClearLog();
    hero.HitDamage(5);
    EXPECT_FALSE(game.Logged("Player dead"));
    // The dialog comes about two seconds after his death: not yet at 1.9, but open at 2.1.
    game.RunSeconds(1.9f);
    EXPECT_FALSE(game->baseDialog->IsActive());
    game.RunSeconds(0.2f);
    EXPECT_TRUE(game->baseDialog->IsActive());
    EXPECT_TRUE(hero.animator->IsInState("Die"));
    EXPECT_EQ(enemy.Health, enemyHealth);

    game->scenesController->GoToBase();
    game.FinishTrip();
    EXPECT_TRUE(hero.alive && hero.control());
    EXPECT_EQ(hero.currentHealth, 100);
    EXPECT_TRUE(hero.animator->IsInState("Idle"));
}

TEST(Player, NeitherTheBagNorAPerkPointRaisesTheDead) {
    HeroGame game({.carried = {"IronSword"}, .money = 100});
    Player& hero = game.Hero();
    hero.HitDamage(100 + hero.currentDefence);
    ASSERT_FALSE(hero.alive);

    game->armorStore->Get<ArmorStore>()->BuyOrEquipHeadArmor("armor.BronzeHelm");
    // The price of 50 is gone, which shows that the purchase went through and he still did not
    // rise.
    EXPECT_EQ(game->gameData->money, 50);
    EXPECT_FALSE(hero.alive);

    game->perksData->mainPerksPoint = 1;
    game->perksPanel->SetActive(true);
    // "Guardian" selects the perk and "Unlock" then buys it, so the order matters.
    for (const char* button : {"Guardian", "Unlock"}) {
        game->perksPanel->FindDescendant(button)->Get<Button>()->onClick.Raise();
    }
    game->perksPanel->SetActive(false);
    EXPECT_EQ(game->perksData->defence.perksLevel, 1);
    EXPECT_FALSE(hero.alive);

    game->OpenInventory();
    Inventory_Container& bag = *game->inventory_Container;
    // The sword's slot is looked up on the items panel, so that panel has to be opened first.
    bag.ChangePanel(Inventory_Container::ITEMS_PANEL);
    bag.GetSlotByItemName("IronSword")->UseSlot();
    EXPECT_EQ(hero.equippedMeleeWeapon, game.Owned("IronSword"));
    game->CloseInventory();

    EXPECT_FALSE(hero.alive || hero.control());
    EXPECT_LE(hero.currentHealth, 0);
    game.RunSeconds(2.1f);
    EXPECT_TRUE(game->baseDialog->IsActive());
    EXPECT_TRUE(hero.animator->IsInState("Die"));
}

TEST(Player, EatsOnlyWhenHurtAndNeverAboveTheMaximum) {
    HeroGame game({.resources = {{"Apple", 2}}});
    Player& hero = game.Hero();
    hero.AddHealthByFood("apple", 15);
    // At full health the meal is refused and the apple is kept.
    EXPECT_EQ(game.Count("Apple"), 2);

    game.Unlock(Perk::HeartyMeals);
    hero.currentHealth = 73;
    hero.AddHealthByFood("apple", 15);
    // HeartyMeals raises 15 to 22, so 73 becomes 95. The next meal would reach 117 and stops at
    // 100.
    EXPECT_EQ(hero.currentHealth, 95);
    hero.AddHealthByFood("apple", 15);
    EXPECT_EQ(hero.currentHealth, 100);

    // Both apples are eaten by now, so even a hungry hero gains nothing.
    hero.currentHealth = 10;
    hero.AddHealthByFood("apple", 15);
    EXPECT_EQ(hero.currentHealth, 10);
    EXPECT_EQ(game.Count("Apple"), 0);
}

TEST(Player, FoodButtonSavesThePieForADeepWound) {
    HeroGame game({.resources = {{"Apple", 5}, {"ApplePie", 5}}});
    const Button& food = *game->object().FindDescendant("Food_Button")->Get<Button>();
    game.Hero().currentHealth = 80;
    // At 80 the button takes an apple; at 20 it takes the pie.
    food.onClick.Raise();
    EXPECT_EQ(game.Count("Apple"), 4);
    game.Hero().currentHealth = 20;
    food.onClick.Raise();
    EXPECT_EQ(game.Count("ApplePie"), 4);
}

TEST(Player, LosingControlNamesWhoTookIt) {
    HeroGame game;
    game.ClearLog();
    // He already has control, so setting it again is no change and must not be logged.
    game.Hero().SetControl(true);
    EXPECT_FALSE(game.Logged("Control changed"));
    game.Hero().SetControl(false);
    // Recomputing his figures gives control back, and the log names that caller.
    game.Hero().SetProperties();
    EXPECT_TRUE(game.Logged("Control changed to True by Player.SetProperties"));
}

TEST(Player, TriggerBookkeepingForgetsAResetTrigger) {
    HeroGame game;
    Animator* animator = game.Hero().animator;
    AnimatorHelper::SetTriggerWithLogging(animator, "Surprised", "Test");
    // Two frames pass before the question, so the record must last longer than the frame that set
    // the trigger.
    game.RunFrames(2);
    EXPECT_TRUE(AnimatorHelper::IsTriggerSet(animator, "Surprised"));
    AnimatorHelper::ResetAllTriggers(animator);
    EXPECT_FALSE(AnimatorHelper::IsTriggerSet(animator, "Surprised"));
}

TEST(PlayerZones, ABushHidesHimEvenThroughAHit) {
    HeroGame game;
    Player& hero = game.Hero();
    Place(HidingBushPrefab(), game.At({}));
    game.RunSeconds(0.1f);
    // Being hit must not reveal him while he is still in the bush; both the flag and the hidden
    // material have to stay.
    hero.HitDamage(1);
    game.RunSeconds(0.2f);
    EXPECT_TRUE(hero.hided);
    EXPECT_EQ(hero.currentArmorGo->material, hero.hidedMaterial);

    game.MoveHeroTo({0, 0, 3});
    EXPECT_FALSE(hero.hided);
    EXPECT_EQ(hero.currentArmorGo->material, hero.defaultMaterial);
}

TEST(PlayerZones, APortalOffersItsTripUntilHeStepsOut) {
    HeroGame game;
    PlaceZone(tags::kPortal, game.At({})).Add<PortalScript>().portalType = PortalScript::PortalType::ToDungeon;
    EXPECT_TRUE(game.RunUntil([&] { return game->dungeonDialog->IsActive(); }));
    game.MoveHeroTo({0, 0, 3});
    EXPECT_FALSE(game->dungeonDialog->IsActive());

    // Without a connection the portal must log the reason and keep its dialog closed, though he
    // stands in the same place as before.
    game.Device().GetNetwork().SetOnline(false);
    game.MoveHeroTo({});
    EXPECT_FALSE(game->dungeonDialog->IsActive());
    EXPECT_TRUE(game.Logged("No connection to the internet"));
}

TEST(PlayerZones, AStoreOpensOnceForEachVisit) {
    HeroGame game;
    Object& window = Object::Create("Window");
    // Hidden at first, so that it can only be seen open if the store has opened it.
    window.SetActive(false);
    StoreScript& store = PlaceZone(tags::kStore, game.At({})).Add<StoreScript>();
    store.storeType = StoreScript::StoreType::Recycler;
    store.window = window;
    game.RunSeconds(0.2f);
    EXPECT_TRUE(window.IsActive());

    // Closed while he is still inside the zone, the window must stay closed. Leaving and entering
    // again counts as a new visit.
    window.SetActive(false);
    game.RunSeconds(0.2f);
    EXPECT_FALSE(window.IsActive());
    game.MoveHeroTo({0, 0, 3});
    game.MoveHeroTo({});
    EXPECT_TRUE(window.IsActive());
}

}  // namespace
}  // namespace tide
