/*
 * Builds the player's soldier: a mesh, a state machine for stance, pace and axe, and six weapons
 * that share the right hand. BuildSoldier assembles the figure first, since the aim and the
 * weapons attach to it, and hides all the weapons at the end. Each gun also carries a small
 * animator of its own, so its recoil plays on top of whatever the arms are doing.
 */
#include "content/art/figures/body.h"
#include "engine/animation/aim_constraint.h"
#include "engine/animation/animator.h"
#include "engine/scene/object.h"

namespace tide {

using namespace palette;
using namespace moves;

namespace {

void ModelSoldier(MeshBuilder& b) {
    ModelBody(
        b, {.shirt = kFriend, .forearms = kFriendDark, .belt = kInk, .trousers = kCloth, .shins = kInk, .shoes = kInk});
    b.Bone(kChest).Paint(kCloth);
    // The strap is drawn at 42 and again mirrored, so the two cross on the chest.
    b.Mirrored([&] { Spot(b, {0, 0.2f, kChestFront + 0.004f}, {0.03f, 0.21f}, 4, 42); });
    b.Paint(kLeather).Box({0, 0.22f, -0.24f}, {0.34f, 0.3f, 0.15f});
    ModelHead(b, kSkin, kHair, Mood::Stern);
    ModelBackHair(b, kHair);

    // A tall cap with a peak, a badge and a plume.
    Rounded(b.Paint(kFriend), {{0.5f, 0.35f, 0.3f}, {0.76f, 0.33f, 0.29f, -0.02f}});
    Rounded(b.Paint(kCloth), {{0.43f, 0.36f, 0.315f}, {0.51f, 0.36f, 0.315f}});
    b.Paint(kInk).Box({0, 0.45f, 0.33f}, {0.42f, 0.03f, 0.13f});
    Spot(b.Paint(kGold), {0, 0.62f, 0.3f}, {0.055f, 0.06f}, 6);
    b.Paint(kCloth).Tube({0, 0.74f, 0.18f}, {0, 0.98f, 0.14f}, 0.08f, 0, 4);
}

Clip Aiming(Clip clip) {
    // A single key holds the track at 1 for the whole clip. Only the four aiming states are
    // wrapped in this; Idle, Run, Rifle and the axe blow are not.
    return clip.Float(kAimTrack, {{0, 1}});
}

StateMachine SoldierMachine() {
    constexpr float kAxeContact = 0.38f;
    StateMachine machine;
    machine.Add("Idle", Breathe({}));
    machine.Add("Run", Travel(kRun));
    machine.Add("StandPistol_Shoot", Aiming(Breathe(Aim(Firearm::Pistol))));
    machine.Add("Pistol_Shoot", Aiming(TravelHolding(kRun, Aim(Firearm::Pistol))));
    machine.Add("Rifle_Idle", Aiming(Breathe(Aim(Firearm::Rifle))));
    machine.Add("Rifle_Run", Aiming(TravelHolding(kRun, Aim(Firearm::Rifle))));
    machine.Add("Rifle", Breathe(Port()));
    // The event shares the contact time given to Blow. Within 0.9 seconds the wind-up falls at
    // about 0.27 and the follow-through at about 0.53.
    machine.Add("NearAttack_1", Blow(Guard(), Overhead(), kAxeContact, 0.9f).Event(kAxeContact, "AxeAttack"))
        .Sheltered();

    // Stance and pace are ordered independently, many times a second: the stance wins, and no order breaks a stride.
    machine.From("NearAttack_1", "NearAttack_1").On("NearAttack_1").After().Restart().Fade(0);
    machine.From("NearAttack_1", "NearAttack_1").On("NearAttack_1");
    machine.From("NearAttack_1", "Idle").After();
    machine.FromAny("NearAttack_1").On("NearAttack_1");
    for (const char* state : {"StandPistol_Shoot", "Pistol_Shoot", "Rifle_Idle", "Rifle_Run", "Rifle", "Run", "Idle"}) {
        // The trigger has the same name as the state, so a name in this list must match both the
        // state added above and what callers send.
        machine.FromAny(state).On(state).InStep().Fade(0.18f);
    }
    AddFlinchLayer(machine);
    return machine;
}

StateMachine RecoilMachine() {
    StateMachine machine;
    machine.Add("Still");
    machine.Add(
        "Recoil",
        Clip(0.16f).Position("", {{0, {0, 0, -0.1f}}, {0.16f, {}}}).Rotation("", {{0, {-12, 0, 0}}, {0.16f, {}}}));
    // Restart lets a shot during the recoil kick again, and the zero fade keeps the kick from
    // being softened.
    machine.FromAny("Recoil").On("Shoot").Restart().Fade(0);
    return machine;
}

HeldWeapon IssueGun(const Figure& soldier, std::string_view name, Firearm firearm) {
    HeldWeapon gun = HoldGun(soldier, name, firearm);
    gun.model->Add<Animator>(SharedMachine<RecoilMachine>());
    return gun;
}

}  // namespace

SoldierFigure BuildSoldier(Object& parent) {
    SoldierFigure soldier;
    AssembleFigure(soldier, parent, SharedMesh("Soldier", ModelSoldier), SharedMachine<SoldierMachine>());
    soldier.aim = AddAim(soldier);
    soldier.aimTarget = soldier.aim->target;
    soldier.axe = Hold(soldier, "IronAxe");
    soldier.pickAxe = Hold(soldier, "IronPickaxe");
    soldier.pistol = IssueGun(soldier, "Pistol", Firearm::Pistol);
    // The Firearm decides the hold: this gun is carried like a pistol and the blunderbuss like a
    // rifle, to suit the two aiming poses.
    soldier.SMG = IssueGun(soldier, "Repeater", Firearm::Pistol);
    soldier.shotGun = IssueGun(soldier, "Blunderbuss", Firearm::Rifle);
    soldier.rifle = IssueGun(soldier, "Rifle", Firearm::Rifle);
    // Has to stay after the last weapon is issued; one added to the hand later would start out
    // visible.
    for (Object* weapon : BoneOf(soldier, kRightHand).Children()) weapon->SetActive(false);
    return soldier;
}

}  // namespace tide
