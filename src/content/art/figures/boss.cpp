// The dungeon's keeper: a giant of dark rock with fire in its cracks.

#include "content/art/figures/body.h"
#include "content/art/figures/enemy_machine.h"
#include "engine/scene/object.h"

namespace tide {

using namespace palette;
using namespace moves;

namespace {

// Applied to the root as a whole, so the measurements below are at half their final size.
constexpr float kBossScale = 2;
constexpr Color kRock = Color::Hex(0x7A6A78);
// Joints and lengths that are not named here keep the defaults of Physique.
constexpr Physique kGiant{.neck = {0, 0.52f, 0.14f},
                          .shoulder = {0.5f, 0.46f, 0},
                          .hipJoint = {0.19f, -0.04f, 0},
                          .upperArm = 0.32f,
                          .forearm = 0.36f};

void ModelGiantHead(MeshBuilder& b) {
    Rounded(b.Bone(kHead).Paint(kRock.Shade(1.15f), 0.05f),
            {{0, 0.24f, 0.21f}, {0.3f, 0.26f, 0.22f}, {0.42f, 0.17f, 0.15f}});
    b.Paint(kRock.Shade(0.8f)).Box({0, 0.02f, 0.1f}, {0.5f, 0.15f, 0.36f}, 0.04f);
    // The mouth and the eyes are flat spots, so they stand a little in front of the rock, which is
    // at most 0.22 deep there; level with it, they would sink in or flicker. The eyes' tilt of 18
    // lowers their inner ends into a scowl.
    Spot(b.PaintGlow(kFire), {0, 0.115f, 0.222f}, {0.14f, 0.022f});
    b.Mirrored([&] {
        Spot(b.PaintGlow(kFlame), {0.1f, 0.215f, 0.224f}, {0.06f, 0.036f}, 4, 18);
        b.Paint(kEnemyDark).Beam({0.01f, 0.26f, 0.21f}, {0.22f, 0.33f, 0.19f}, {0.07f, 0.06f});
        b.Paint(kBone).Cone({0.16f, 0.09f, 0.24f}, 0.04f, 0.12f, 4);
        b.Hose({{0.2f, 0.3f, 0}, {0.4f, 0.38f, 0.02f}, {0.44f, 0.62f, 0.1f}}, 0.085f, 0.01f);
    });
}

void ModelGiantTrunk(MeshBuilder& b) {
    Rounded(b.Bone(kHips).Paint(kEnemy), {{-0.2f, 0.3f, 0.24f}, {0.08f, 0.33f, 0.25f}});
    // The front bulges to 0.32 at a height of 0.36, then falls back to 0.26 and 0.08, because the
    // upper slices are both shallower and shifted backward.
    Rounded(b.Bone(kChest).Paint(kRock, 0.07f),
            {{0, 0.29f, 0.21f}, {0.36f, 0.47f, 0.32f}, {0.56f, 0.42f, 0.28f, -0.02f}, {0.68f, 0.25f, 0.16f, -0.08f}});
    b.PaintGlow(kFire).Lump({0, 0.27f, 0.28f}, {0.13f, 0.14f, 0.07f}, 0, 0);
    b.Mirrored([&] {
        b.PaintGlow(kFire).Beam({0.05f, 0.3f, 0.3f}, {0.28f, 0.4f, 0.305f}, {0.03f, 0.03f});
        b.PaintGlow(kDanger, 0.7f).Tube({0.16f, 0.5f, -0.2f}, {0.3f, 0.9f, -0.45f}, 0.11f, 0, 4);
    });
    b.PaintGlow(kFire).Tube({0, 0.3f, -0.25f}, {0, 0.55f, -0.62f}, 0.12f, 0, 4);
}

void ModelGiant(MeshBuilder& b) {
    ModelGiantHead(b);
    ModelGiantTrunk(b);
    // Each part starts by choosing its paint, because OnBothSides runs it again for the left side
    // while the last paint of the first run is still set. Without that, the left shoulder would
    // begin in the colour that ended the right one.
    OnBothSides(b, kRightArm, [&] {
        b.Paint(kEnemy, 0.06f).Lump({0.03f, 0.02f, 0}, {0.25f, 0.21f, 0.25f});
        b.Paint(kBone).Tube({0.1f, 0.12f, 0}, {0.24f, 0.36f, 0}, 0.075f, 0, 4);
        b.Paint(kRock.Shade(0.8f), 0.06f).Lump({0, -0.2f, 0}, {0.14f, 0.2f, 0.14f}, 0.1f, 0);
    });
    OnBothSides(b, kRightForearm, [&] {
        b.Paint(kRock, 0.07f).Lump({0, -0.14f, 0}, {0.17f, 0.21f, 0.17f});
        b.PaintGlow(kFire).Cylinder({0, -0.25f, 0}, 0.165f, 0.04f, 6);
    });
    OnBothSides(b, kRightHand, [&] { b.Paint(kRock.Shade(1.15f), 0.07f).Lump({0, -0.03f, 0}, Vec3(0.22f)); });
    OnBothSides(b, kRightThigh, [&] {
        b.Paint(kRock.Shade(0.8f), 0.06f).Lump({0, -0.12f, 0}, {0.16f, 0.2f, 0.16f}, 0.1f, 0);
    });
    OnBothSides(b, kRightShin, [&] { b.Paint(kRock, 0.06f).Lump({0, -0.12f, 0}, {0.16f, 0.18f, 0.16f}, 0.1f, 0); });
    OnBothSides(b, kRightFoot, [&] { b.Paint(kRock).Box({0, -0.02f, 0.06f}, {0.3f, 0.16f, 0.4f}, 0.05f); });
}

/// Slow enough to step away from.
Clip HeavyBlow(const Strike& strike, bool shakesTheGround) {
    // The blow lands 0.62 seconds into a clip of 1.4, so there are 0.78 seconds left to recover
    // before EnemyMachine's "PunchingFalse".
    constexpr float kContact = 0.62f;
    Clip clip = Blow(Hulk(), strike, kContact, 1.4f).Event(kContact, "AttackAnimationVoid");
    if (shakesTheGround) {
        // These share the moment of contact, so camera, stones and drop answer together with the
        // damage event.
        for (const char* event : {"ShakeCamera", "StonesParticle", "DropTrigger"}) clip.Event(kContact, event);
    }
    return clip;
}

StateMachine BossMachine() {
    const Clip stomp = Travel(kStomp, Hulk());
    // `shot` is left out, so the boss has an empty clip for "Shoot". Walking and running share one
    // stomp. Of the whole values of PunchType, 0 and 1 lie closest to the slam, 2 and 3 to the
    // punch, 4 and 5 to the hook.
    return EnemyMachine({.idle = Breathe(Hulk(), 2.4f),
                         .walk = stomp,
                         .run = stomp,
                         .attacks = {HeavyBlow(Slam(), true), HeavyBlow(Punch(), false), HeavyBlow(LeftHook(), false)},
                         .hits = {Reel(Hulk(), 0)},
                         .deaths = {FallBack()}});
}

}  // namespace

EnemyFigure BuildBoss(Object& parent) {
    EnemyFigure boss;
    AssembleFigure(boss, parent, SharedMesh("Boss", ModelGiant), SharedMachine<BossMachine>(), kGiant);
    // Scaling the root enlarges the skeleton and the points below it together.
    boss.root->SetLocalScale(kBossScale);
    // Replaces the person's height that AssembleFigure set. It is the scaled height, 3.5, since
    // the root's scale does not reach a plain number.
    boss.height = kBossScale * 1.75f;
    // One unit ahead in the root's space, which the scale turns into two.
    boss.impactPoint = boss.root->AddChild("ImpactPoint", kForward);
    return boss;
}

}  // namespace tide
