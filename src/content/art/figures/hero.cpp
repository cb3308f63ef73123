/*
 * Builds the hero: a state machine, a body, and racks of hidden weapons and armor. The machine has
 * a body layer, an arms layer above it that shoots and throws while the legs go on, and a flinch
 * layer. Some triggers, such as "Chop", are answered in both the body and the arms layer.
 * BuildHero must assemble the figure first, because the steps after it hang things from its root
 * and bones.
 */
#include <initializer_list>
#include <string>

#include "content/art/effects.h"
#include "content/art/figures/body.h"
#include "content/art/figures/hero_models.h"
#include "content/art/figures/item_models.h"
#include "content/art/figures/slash.h"
#include "engine/animation/aim_constraint.h"
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"

namespace tide {
namespace {

using namespace moves;

constexpr float kWorkContact = 0.38f;
constexpr float kWorkSeconds = 0.72f;

// Loops, because "Melee" lasts as long as "IsAttackingMelee" is set. The two beats raise different
// events, and the swoosh comes 0.1 seconds ahead of the first.
Clip Swing(const Strike& first, const Strike& second) {
    return WithSlashes(Combo(first, second), {{kComboFirstBeat, first}, {kComboSecondBeat, second}})
        .Loop()
        .Event(kComboFirstBeat - 0.1f, "SwooshSound")
        .Event(kComboFirstBeat, "PerformMeleeDamage")
        .Event(kComboSecondBeat, "MeleeAttack");
}

// Plays once, unlike Swing, so that the machine can decide at its end whether to strike again or
// to rest.
Clip WorkBlow(const Strike& strike) {
    return WithSlashes(Blow(Guard(), strike, kWorkContact, kWorkSeconds), {{kWorkContact, strike}});
}

Clip Work(const Strike& strike) {
    return WorkBlow(strike).Event(kWorkContact, "ChopSound").Event(kWorkContact, "OnChopHit");
}

Clip Smash() {
    return WorkBlow(Overhead())
        .Event(kWorkContact - 0.1f, "SwooshSound")
        .Event(kWorkContact, "DestroyTheDestroyable")
        .Event(kWorkContact, "MeleeAttack")
        .Event(kWorkSeconds, "OnDestroyAnimationEnd");
}

/// Long enough to keep the weapon up between the shots of the slowest gun.
Clip Shot(Firearm firearm) {
    return Shoot(firearm, 1.15f, BodyPart::UpperBody).Event(kReleaseTime, "PerformRangedShot");
}

void AddBodyStates(StateMachine& machine) {
    machine.Add("Idle", "IdleType", {{0, Breathe({})}, {1, Breathe(Guard(), 1.1f)}});
    // A foot comes down twice in each cycle, at a quarter and at three quarters of it.
    machine.Add("Run",
                Travel(kRun).Event(kRun.seconds * 0.25f, "FootStepSound").Event(kRun.seconds * 0.75f, "FootStepSound"));
    // Copies the clip of the state added last, so it must directly follow "Run". The second state
    // is needed because "Run" is left as soon as "IsRunning" is false, which would end a run that
    // was started by the trigger alone.
    machine.Add("ScriptedRun", machine.States().back().variants.front().clip);
    machine.Add("Melee", "MeleeAttackType",
                {{0, Swing(Forehand(), Backhand())},
                 {1, Swing(Backhand(), Forehand())},
                 {2, Swing(Overhead(), Thrust())},
                 {3, Swing(Backhand(), Overhead())},
                 {4, Swing(Thrust(), Forehand())},
                 {5, Swing(Uppercut(), Overhead())}});
    machine.Add("Chop", "ToolType", {{0, Work(Fell())}, {1, Work(Dig())}, {2, Work(Forehand())}});
    machine.Add("Destroy", Smash());
    machine.Add("Surprised", Startle());
    machine.Add("Die", FallBack()).Sheltered();
    machine.Add("StandUp", GetUp());
}

void AddBodyTransitions(StateMachine& machine) {
    // Dying also takes control away, which sets "Idle" in the same frame; left set, it would raise the dead.
    machine.FromAny("Die").On("Die").On("Idle").Fade(0.06f);
    // For a death without "Idle" in the same frame. The rule that takes both triggers stands
    // first, so that it gets its chance to use up "Idle".
    machine.FromAny("Die").On("Die").Fade(0.06f);
    machine.From("Die", "StandUp").On("StandUp");
    // Brings the hero back without the clip of getting up.
    machine.From("Die", "Idle").On("Idle").Fade(0.3f);
    machine.FromAny("StandUp").On("StandUp").Fade(0.25f);

    machine.FromAny("Idle").On("Idle");
    machine.FromAny("ScriptedRun").On("Run");
    machine.FromAny("Run").When("IsRunning").Fade(0.1f);
    machine.From("Run", "Idle").When("IsRunning", false).Fade(0.16f);
    // Running wins over fighting. Without the second condition, this rule and the one for
    // "IsRunning" would both hold, and could pull the hero back and forth.
    machine.FromAny("Melee").When("IsAttackingMelee").When("IsRunning", false).Fade(0.08f);
    machine.From("Melee", "Idle").When("IsAttackingMelee", false).Fade(0.22f);

    // While the hero works, "Chop" is set anew at every step: it must neither restart a swing nor outlast the work.
    machine.From("Chop", "Chop").On("Chop").After().Restart().Fade(0);
    machine.FromAny("Chop").On("Chop");
    machine.FromAny("Destroy").On("Destroy").Restart();
    machine.FromAny("Surprised").On("Surprised");
    // Reached from "Chop" when the swing ends and no new "Chop" has been set; otherwise the rule
    // above starts the next swing.
    machine.From({"Chop", "Destroy", "Surprised", "StandUp"}, "Idle").After().Fade(0.2f);
}

void AddArmsLayer(StateMachine& machine) {
    // What is added from here on belongs to the new layer, so the body's states and transitions
    // must be complete by now.
    machine.BeginLayer();
    // Has no clip, which leaves the arms to the body layer.
    machine.Add("Free");
    machine.Add("Shoot", "ShootType", {{0, Shot(Firearm::Rifle)}, {1, Shot(Firearm::Pistol)}, {2, Shot(Firearm::Bow)}});
    machine.Add("Throw", Throw());
    // These body moves need both arms, so they end a shot or a throw at once.
    for (const char* trigger : {"Die", "Chop", "Destroy"}) machine.FromAny("Free").On(trigger);
    machine.FromAny("Shoot").On("Shoot").Restart().Fade(0.08f);
    machine.FromAny("Throw").On("Throw").Restart().Fade(0.05f);
    // A melee attack cuts off a shot, but a throw is played to its end.
    machine.From("Shoot", "Free").When("IsAttackingMelee");
    machine.From({"Shoot", "Throw"}, "Free").After().Fade(0.25f);
}

StateMachine HeroMachine() {
    StateMachine machine;
    // No rule above tests these two, so they are declared by name to keep them among the hero's
    // controls.
    machine.Declare("IsIdle", ParameterKind::Bool);
    machine.Declare("IsShooting", ParameterKind::Bool);
    AddBodyStates(machine);
    AddBodyTransitions(machine);
    AddArmsLayer(machine);
    AddFlinchLayer(machine);
    return machine;
}

Object& AddRack(Object& hand, std::string name, std::initializer_list<const char*> items) {
    Object& rack = hand.AddChild(std::move(name));
    for (const char* item : items) {
        Object& model = AddModel(rack, item, HeldMesh(item)).object();
        // Runs for melee items too; it adds one point for each muzzle. Here the points hang from
        // the model, so they move with the hand, unlike those of HoldGun.
        AddShootPoints(model, item);
        model.SetActive(false);
    }
    return rack;
}

void AddWeapons(HeroFigure& hero) {
    Object& hand = BoneOf(hero, kRightHand);
    hero.meleeWeaponsParent =
        AddRack(hand, "MeleeWeapons", {"Default_Melee", "StoneHammer", "IronSword", "Cutlass", "GoldenSabre"});
    hero.axeParent = AddRack(hand, "Axes", {"StoneAxe", "IronAxe"});
    hero.pickAxeParent = AddRack(hand, "PickAxes", {"StonePickaxe", "IronPickaxe"});
    hero.gunWeaponsParent = AddRack(hand, "Guns", {"Pistol", "Rifle", "Blunderbuss"});
    hero.bowsParent = AddRack(BoneOf(hero, kLeftHand), "Bows", {"Bow"});
    // Takes each child of a gun for a shoot point, so nothing else may be hung there before this
    // loop. The flash becomes a child of the point and leaves the list being walked unchanged.
    // Bows get none.
    for (const Object* gun : hero.gunWeaponsParent->Children()) {
        for (Object* shootPoint : gun->Children()) effects::Attach(effects::MuzzleFlash(), *shootPoint);
    }
}

void AddArmor(HeroFigure& hero) {
    hero.armorParent = hero.root->AddChild("Armors");
    for (const char* armor : {"Default_Armor", "WoodArmor", "IronArmor", "SteelArmor"}) {
        // These renderers get a mesh but no bones, and are switched off. To change armor, give the
        // mesh to `hero.body`, which has the skeleton.
        auto& skin = hero.armorParent->AddChild(armor).Add<SkinnedMeshRenderer>(HeroMesh(armor));
        skin.SetEnabled(false);
        hero.armorSkins.emplace_back(skin);
    }
    hero.helmetParent = BoneOf(hero, kHead).AddChild("Helmets");
    AddModel(*hero.helmetParent, "IronHelmet", HelmetMesh()).object().SetActive(false);
}

}  // namespace

HeroFigure BuildHero(Object& parent) {
    HeroFigure hero;
    AssembleFigure(hero, parent, HeroMesh("Default_Armor"), SharedMachine<HeroMachine>());
    hero.aim = AddAim(hero);
    // Aiming starts with no weight, though the shooting clips may already drive its influence.
    hero.aim->weight = 0;
    hero.aimTarget = hero.aim->target;
    AddSlash(hero, kWhite);
    AddWeapons(hero);
    AddArmor(hero);
    return hero;
}

}  // namespace tide
