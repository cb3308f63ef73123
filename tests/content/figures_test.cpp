/*
 * Builds the hero and the enemies in a test engine, drives their animators through named
 * parameters and triggers, and judges them by the events their clips fire, the state they end in
 * and the way their guns point. The fixture's Record adds the names of fired events to one shared
 * list, so a single comparison covers both order and count. Tests that make several runs clear
 * that list before each. The last test plays no animation: it asks for the model of every item and
 * looks for gear on the hero's racks.
 */
#include "content/art/figures/figures.h"

#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/art/figures/item_models.h"
#include "engine/animation/aim_constraint.h"
#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "game/core/data/all_items_data.h"
#include "game/core/data/item_data.h"
#include "tests/support/test_engine.h"

namespace tide {
namespace {

using Events = std::vector<std::string>;

class FiguresTest : public testing::Test {
protected:
    // The callback keeps the bare pointer and not a copy of the text, so a name must outlive the
    // binding, as string literals do.
    void Record(const Figure& figure, std::initializer_list<const char*> events) {
        for (const char* event : events)
            figure.animator->Bind(event, &stage, [this, event] { heard.push_back(event); });
    }

    // Members are built in the order they are declared, so the engine is up before `stage` is
    // created.
    TestEngine engine;
    Object& stage = Object::Create("Stage");
    Events heard;
};

TEST_F(FiguresTest, EveryMeleeStyleLandsTwoBeatsASecond) {
    const HeroFigure hero = BuildHero(stage);
    Record(hero, {"PerformMeleeDamage", "MeleeAttack"});
    for (int style = 0; style < 6; ++style) {
        heard.clear();
        // Starts the machine over, so the two seconds are counted from the start of a swing and
        // not from wherever the last style stopped.
        hero.animator->Rebind();
        hero.animator->SetFloat("MeleeAttackType", static_cast<float>(style));
        hero.animator->SetBool("IsAttackingMelee", true);
        engine.RunSeconds(2);
        // Two seconds hold two rounds of the pair, so each style takes one second a round and
        // fires the damage first.
        EXPECT_EQ(heard, (Events{"PerformMeleeDamage", "MeleeAttack", "PerformMeleeDamage", "MeleeAttack"})) << style;
    }
}

TEST_F(FiguresTest, TheHeroChopsWhileToldToAndStaysDownOnceDead) {
    const HeroFigure hero = BuildHero(stage);
    Record(hero, {"OnChopHit"});
    // The trigger is set again each frame. If that restarted the chop, no clip would ever get as
    // far as its hit.
    for (int frame = 0; frame < 120; ++frame) {
        hero.animator->SetTrigger("Chop");
        engine.RunFrames();
    }
    // No more triggers come, so the chop under way can run out: three hits in all, then Idle.
    engine.RunSeconds(2);
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_EQ(hero.animator->StateName(), "Idle");

    // Running, Idle and Die are all asked for before the next frame. Die must win, and still hold
    // three seconds later with IsRunning left on.
    hero.animator->SetBool("IsRunning", true);
    hero.animator->SetTrigger("Idle");
    hero.animator->SetTrigger("Die");
    engine.RunSeconds(3);
    EXPECT_EQ(hero.animator->StateName(), "Die");
}

TEST_F(FiguresTest, EveryGunPointsAtTheTargetWhenItFiresOnTheRun) {
    const HeroFigure hero = BuildHero(stage);
    // Turns the stage under the hero, so an aim worked out in the stage's own space would miss the
    // target.
    stage.SetRotation(Euler(0, 120, 0));
    hero.aimTarget->SetPosition({2, 0, -8});
    hero.aim->weight = 1;
    hero.animator->SetBool("IsRunning", true);
    Object* muzzle = nullptr;
    Vec3 shot;
    // Bound once for all guns: `muzzle` is captured by reference, and the loop points it at the
    // current gun before the engine runs.
    hero.animator->Bind("PerformRangedShot", &stage, [&] { shot = muzzle->Forward(); });

    for (const ItemData_Scriptable& item : AllItemsData::Load().item) {
        if (item.craftItemType != CraftItemType::GunWeapon) continue;
        muzzle = hero.root->FindDescendant(item.itemName)->FindChild("ShootPoint");
        // Clears the last gun's result. The target lies at height 0, so a gun that fires nothing
        // within the 0.4 seconds is left with kUp, 90 degrees off, and fails the check for less
        // than 1.
        shot = kUp;
        hero.aim->offset.y = item.aimOffset;
        const bool isBow = item.weaponType == WeaponType::Bow;
        hero.animator->SetFloat("ShootType", isBow ? 2 : item.weaponType == WeaponType::Pistol ? 1 : 0);
        hero.animator->SetTrigger("Shoot");
        engine.RunSeconds(0.4f);
        EXPECT_LT(Angle(shot, hero.aimTarget->Position()), 1) << item.itemName;
    }
}

TEST_F(FiguresTest, EveryEnemyFinishesItsBlowThoughToldToRun) {
    std::vector<EnemyFigure> enemies{BuildSpider(stage), BuildBoss(stage)};
    for (const RaiderKind kind : {RaiderKind::Unarmed, RaiderKind::Melee, RaiderKind::Gun, RaiderKind::Captain}) {
        enemies.push_back(BuildRaider(stage, kind));
    }
    for (const EnemyFigure& enemy : enemies) {
        // The figures share one stage and stay bound, so an earlier one that struck again would
        // add to `heard` and spoil the exact match.
        Record(enemy, {"AttackAnimationVoid", "PunchingFalse"});
        for (const float type : {0.0f, 3.0f, 5.0f}) {
            heard.clear();
            enemy.animator->SetFloat("PunchType", type);
            enemy.animator->SetTrigger("Punch");
            // Set before the punch has begun. The blow must still fire both its events, and the
            // waiting trigger must not be lost, since the state has to be Run afterwards.
            enemy.animator->SetTrigger("Run");
            engine.RunSeconds(2);
            EXPECT_EQ(heard, (Events{"AttackAnimationVoid", "PunchingFalse"}));
            EXPECT_EQ(enemy.animator->StateName(), "Run");
        }
    }
    EXPECT_FALSE(engine.Logged("finds no"));
}

TEST_F(FiguresTest, EveryItemHasAModelAndAllGearAPlaceOnTheHero) {
    const HeroFigure hero = BuildHero(stage);
    for (const ItemData_Scriptable& item : AllItemsData::Load().item) {
        // The result is not needed: a missing model shows up in the log, which is read after the
        // loop.
        ItemMesh(item.itemName);
        const Object* rack = nullptr;
        switch (item.craftItemType) {
            case CraftItemType::MeleeWeapon: rack = hero.meleeWeaponsParent; break;
            case CraftItemType::Axe: rack = hero.axeParent; break;
            case CraftItemType::PickAxe: rack = hero.pickAxeParent; break;
            case CraftItemType::BodyArmor: rack = hero.armorParent; break;
            case CraftItemType::GunWeapon:
                rack = item.weaponType == WeaponType::Bow ? hero.bowsParent : hero.gunWeaponsParent;
                break;
            // Other kinds of item need a model but no place on the hero. This moves on to the next
            // item, so `rack` is not null below.
            default: continue;
        }
        EXPECT_TRUE(rack->FindChild(item.itemName)) << item.itemName;
    }
    EXPECT_FALSE(engine.Logged("has no model"));
}

}  // namespace
}  // namespace tide
