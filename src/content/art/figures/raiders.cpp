/*
 * Builds the raiders: a mesh, a state machine and a weapon for each kind. The Model functions
 * paint the meshes bone by bone, while RaiderClips turns a stance and a list of strikes into the
 * clips that EnemyMachine wires up. BuildRaider assembles these into a figure and then adds the
 * weapon, the streak and the impact point, and PrepareRaider asks for the same mesh and machine
 * without building a figure.
 */
#include <utility>

#include "content/art/figures/body.h"
#include "content/art/figures/enemy_machine.h"
#include "content/art/figures/slash.h"
#include "engine/scene/object.h"

namespace tide {

using namespace palette;
using namespace moves;

namespace {

constexpr Color kRaiderRed = Color::Hex(0xBE2F3A);
constexpr float kCaptainScale = 1.22f;

// Selects no bone itself, and neither does ModelEyePatch, so both must follow ModelHead and draw
// in the head's space.
void ModelKerchief(MeshBuilder& b) {
    ModelCrown(b.Paint(kRaiderRed));
    const Vec3 knot{-0.1f, 0.47f, -0.3f};
    b.Tube(knot, {-0.3f, 0.3f, -0.5f}, 0.08f, 0, 3).Tube(knot, {-0.02f, 0.2f, -0.48f}, 0.08f, 0, 3);
}

void ModelEyePatch(MeshBuilder& b) {
    // The extra 0.01 brings the patch in front of the eye it covers; the strap reuses the same
    // depth and paint.
    Spot(b.Paint(kInk), kEye + Vec3(0, 0, 0.01f), {0.08f, 0.072f}, 6);
    Spot(b, {0, 0.35f, kEye.z + 0.01f}, {0.22f, 0.013f}, 4, -22);
}

/// A hat with its brim turned up on three sides.
void ModelTricorn(MeshBuilder& b, Color felt, Color trim, float reach) {
    const auto brim = [&](float y, float scale) {
        const float r = reach * scale;
        // Three corners, one ahead and two behind, stay at `y`, while the points between them are
        // drawn in and raised by 0.04, which makes the turned-up sides. Both rings of a loft come
        // from here, so their points match one to one.
        return std::vector<Vec3>{{0, y, r},
                                 {0.62f * r, y + 0.04f, 0.36f * r},
                                 {0.95f * r, y, -0.5f * r},
                                 {0, y + 0.04f, -0.72f * r},
                                 {-0.95f * r, y, -0.5f * r},
                                 {-0.62f * r, y + 0.04f, 0.36f * r}};
    };
    b.Bone(kHead).Push({0, 0.5f, -0.03f}, {-9, 0, 0});
    b.Paint(felt).Loft({brim(-0.06f, 0.86f), brim(0.08f, 0.98f)});
    // The trim is slightly wider than the felt below it, 1 against 0.98, so it shows as an edge.
    b.Paint(trim).Loft({brim(0.08f, 1), brim(0.11f, 1)});
    b.Paint(felt).Loft({brim(0.1f, 0.88f), brim(0.13f, 0.84f)});
    // Pop undoes the Push above, so what ModelCaptain adds after the hat is placed from the head
    // and not from the tilted brim.
    b.Paint(felt.Shade(1.15f)).Lathe({}, {{0.27f, 0.12f}, {0.19f, 0.3f}}, 6).Pop();
}

void ModelBrawler(MeshBuilder& b) {
    ModelBody(b, {.skin = kSkinTan,
                  .shirt = kEnemy,
                  .sleeves = kSkinTan,
                  .hands = kRaiderRed,
                  .belt = kCharcoal,
                  .trousers = kEnemyDark,
                  .belly = 0.04f});
    ModelHead(b, kSkinTan, kCharcoal, Mood::Fierce);
    b.Paint(kRaiderRed);
    // The tips spread further than the roots, from 0.17 to 0.289 at the front and back, so the
    // crest fans out.
    for (const float z : {0.17f, 0.0f, -0.17f}) b.Tube({0, 0.52f, z}, {0, 0.86f, z * 1.7f}, 0.14f, 0, 4);
    Rounded(b.Paint(kEnemy), {{0.41f, 0.345f, 0.295f}, {0.5f, 0.335f, 0.285f}});
    ModelBeard(b, kCharcoal, 0.05f);
}

void ModelCutthroat(MeshBuilder& b) {
    ModelBody(b, {.shirt = kEnemy, .sleeves = kBone, .belt = kCharcoal, .trousers = kEnemyDark, .shoes = kCharcoal});
    // The 0.004 holds the patch just clear of the shirt, which would otherwise share its surface.
    Spot(b.Bone(kChest).Paint(kBone), {0, 0.2f, kChestFront + 0.004f}, {0.06f, 0.16f});
    ModelHead(b, kSkin, kCharcoal, Mood::Fierce);
    ModelBackHair(b, kCharcoal);
    ModelKerchief(b);
    ModelEyePatch(b);
}

void ModelGunner(MeshBuilder& b) {
    ModelBody(b, {.skin = kSkinTan, .shirt = kRaiderRed, .forearms = kEnemy, .trousers = kCharcoal});
    Spot(b.Bone(kChest).Paint(kWoodLight), {0, 0.2f, kChestFront + 0.004f}, {0.04f, 0.22f}, 4, 42);
    ModelHead(b, kSkinTan, kCharcoal, Mood::Fierce);
    ModelBackHair(b, kCharcoal);
    ModelTricorn(b, kEnemy, kBone, 0.58f);
}

void ModelSniper(MeshBuilder& b) {
    ModelBody(b, {.shirt = kEnemy, .forearms = kCharcoal, .hands = kCharcoal, .trousers = kCharcoal});
    Rounded(b.Bone(kChest).Paint(kCharcoal), {{-0.25f, 0.34f, 0.04f, -0.3f}, {0.46f, 0.24f, 0.06f, -0.16f}});
    ModelHead(b, kSkin, kCharcoal, Mood::Fierce);
    // A mask up to the eyes, under a peaked hood.
    Rounded(b.Paint(kCharcoal), {{-0.06f, 0.2f, 0.2f, 0.08f}, {0.19f, 0.34f, 0.33f, 0.02f}});
    Rounded(b.Paint(kEnemy), {{0, 0.36f, 0.22f, -0.12f}, {0.44f, 0.41f, 0.28f, -0.07f}});
    Rounded(b.Paint(kRaiderRed), {{0.42f, 0.41f, 0.35f}, {0.64f, 0.3f, 0.28f, -0.04f}, {0.84f, 0.03f, 0.03f, -0.32f}});
}

void ModelCaptain(MeshBuilder& b) {
    ModelBody(b, {.shirt = kEnemy, .forearms = kEnemy, .belt = kCharcoal, .trousers = kCharcoal, .belly = 0.05f});
    Rounded(b.Bone(kHips).Paint(kEnemy), {{-0.36f, 0.38f, 0.2f, -0.14f}, {0.02f, 0.31f, 0.18f, -0.07f}});
    // Shoulder pieces and cuffs are given for the right limb only, and OnBothSides repeats them on
    // the left.
    OnBothSides(b, kRightArm, [&] { b.Paint(kGold).Box({0.02f, 0.05f, 0}, {0.26f, 0.08f, 0.24f}, 0.025f); });
    OnBothSides(b, kRightForearm, [&] { b.Paint(kGold).Box({0, -0.14f, 0}, {0.18f, 0.07f, 0.18f}); });
    ModelHead(b, kSkin, kCharcoal, Mood::Fierce);
    ModelBackHair(b, kCharcoal);
    ModelBeard(b, kCharcoal, 0.26f);
    ModelEyePatch(b);
    ModelTricorn(b, kCharcoal, kGold, 0.66f);
    // Still in the head's space: no bone has been selected since the hat.
    b.Paint(kDanger).Hose({{0.16f, 0.68f, 0.1f}, {0.3f, 0.98f, -0.08f}, {0.42f, 0.95f, -0.45f}}, 0.11f, 0.02f);
    b.Paint(kBone).Lump({0, 0.79f, 0.2f}, {0.1f, 0.09f, 0.06f}, 0, 0);
}

Clip Attack(const Pose& stance, const Strike& strike) {
    constexpr float kContact = 0.4f;
    // One contact time drives the pose, the streak and the event, so the event comes just as the
    // blow lands. Changing it in one place alone would pull them apart. Strikes without a sweep,
    // such as Punch, gain no streak.
    return WithSlashes(Blow(stance, strike, kContact, 1), {{kContact, strike}}).Event(kContact, "AttackAnimationVoid");
}

EnemyClips RaiderClips(const Pose& stance, const std::vector<Strike>& strikes) {
    EnemyClips clips{.idle = Breathe(stance, 1.5f),
                     .walk = Travel(kWalk),
                     .run = Travel(kRun),
                     .hits = {Reel(stance, -1), Reel(stance, 0), Reel(stance, 1)},
                     .deaths = {FallForward(), FallBack(), SpinAndFall()}};
    // Attacks keep the order of `strikes`, so for a brawler the punch is first and the kick last.
    for (const Strike& strike : strikes) clips.attacks.push_back(Attack(stance, strike));
    return clips;
}

StateMachine BrawlerMachine() {
    return EnemyMachine(RaiderClips(Brawl(), {Punch(), LeftHook(), Kick()}));
}

StateMachine SwordsmanMachine() {
    return EnemyMachine(RaiderClips(Guard(), {Overhead(), Forehand()}));
}

StateMachine GunmanMachine() {
    EnemyClips clips = RaiderClips(Port(), {Kick()});
    // Replaces the empty-handed walk and run from RaiderClips, so the gun stays in the same hold
    // on the move as at rest.
    clips.walk = TravelHolding(kWalk, Port());
    clips.run = TravelHolding(kRun, Port());
    // The event is tied to the shared release time, and the shot covers the whole body, so the
    // legs do not go on with another clip during it.
    clips.shot = Shoot(Firearm::Rifle, 0.9f, BodyPart::Whole).Event(kReleaseTime, "Shoot");
    return EnemyMachine(std::move(clips));
}

MeshPtr RaiderMesh(RaiderKind kind) {
    switch (kind) {
        case RaiderKind::Unarmed: return SharedMesh("Brawler", ModelBrawler);
        case RaiderKind::Melee: return SharedMesh("Cutthroat", ModelCutthroat);
        case RaiderKind::Gun: return SharedMesh("Gunner", ModelGunner);
        case RaiderKind::Sniper: return SharedMesh("Sniper", ModelSniper);
        // Leaves the switch for the return below, so every path yields a mesh. A new kind without
        // a case would get the captain's as well.
        case RaiderKind::Captain: break;
    }
    return SharedMesh("Captain", ModelCaptain);
}

std::shared_ptr<const StateMachine> RaiderMachine(RaiderKind kind) {
    switch (kind) {
        case RaiderKind::Unarmed: return SharedMachine<BrawlerMachine>();
        // Both gunmen move alike and differ only in mesh and gun; the swordsman's machine likewise
        // serves Melee and Captain.
        case RaiderKind::Gun:
        case RaiderKind::Sniper: return SharedMachine<GunmanMachine>();
        case RaiderKind::Melee:
        case RaiderKind::Captain: break;
    }
    return SharedMachine<SwordsmanMachine>();
}

}  // namespace

MeshPtr PrepareRaider(RaiderKind kind) {
    // Called only for the work it does; the result is dropped.
    RaiderMachine(kind);
    return RaiderMesh(kind);
}

EnemyFigure BuildRaider(Object& parent, RaiderKind kind) {
    EnemyFigure raider;
    // Must come first: holding a weapon, scaling the root and adding the streak all need the
    // figure's bones, root and animator.
    AssembleFigure(raider, parent, RaiderMesh(kind), RaiderMachine(kind));
    switch (kind) {
        case RaiderKind::Unarmed: break;
        case RaiderKind::Melee: raider.weapon = Hold(raider, "Cleaver"); break;
        case RaiderKind::Gun: raider.weapon = HoldGun(raider, "Musket", Firearm::Rifle); break;
        case RaiderKind::Sniper: raider.weapon = HoldGun(raider, "LongRifle", Firearm::Rifle); break;
        case RaiderKind::Captain:
            raider.weapon = Hold(raider, "GoldenSabre");
            // Scaling the root enlarges everything below it, including the sabre, the streak and
            // the impact point. The height is a plain number and has to be scaled by hand: 1.22
            // times 2 gives 2.44.
            raider.root->SetLocalScale(kCaptainScale);
            raider.height = kCaptainScale * (kPersonHeight + 0.15f);
            break;
    }
    // Added for every kind, even gunmen, whose only strike has no sweep; their streak simply stays
    // disabled.
    AddSlash(raider, kDanger);
    raider.impactPoint = raider.root->AddChild("ImpactPoint", kForward);
    return raider;
}

}  // namespace tide
