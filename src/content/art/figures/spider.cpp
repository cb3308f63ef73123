/*
 * Models, rigs and animates an eight-legged enemy and assembles it as an EnemyFigure. The mesh is
 * painted onto bones numbered by SpiderBone, while the clips address the same bones by name, so
 * the numbering, the skeleton's order and its object names must change together. BuildSpider
 * begins the figure, gives its root the skinned mesh and hangs the skeleton below it.
 * SpiderMachine gathers the clips for standing, moving, biting, being hit and dying.
 */
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "content/art/figures/body.h"
#include "content/art/figures/enemy_machine.h"
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"

namespace tide {

using namespace palette;

namespace {

// The values index the skeleton's bone list. Leg n is bone kFirstLeg + n, so the legs take 2 to 9.
enum SpiderBone { kThorax, kAbdomen, kFirstLeg };

constexpr int kLegCount = 8;
// Height of the thorax above the root. The legs reach down by the same amount, so their tips rest
// at the root's level.
constexpr float kStandingHeight = 0.42f;
/// Legs come in pairs from front to back, the right one first. Each is modelled pointing forward.
constexpr std::array<float, kLegCount / 2> kLegHeadings{42, 74, 106, 138};
constexpr Color kChitin = Color::Hex(0x4A3550);

// Mirrors a turn about the up axis: legs 0 and 1 share the heading 42, and become 42 and -42.
float SideOf(int leg) {
    return leg % 2 == 0 ? 1 : -1;
}

std::string LegName(int leg) {
    return "Leg" + std::to_string(leg);
}

void ModelSpider(MeshBuilder& b) {
    b.Bone(kThorax).Paint(kChitin, 0.04f).Sphere({0, 0.06f, 0.14f}, {0.31f, 0.25f, 0.32f});
    b.Mirrored([&] {
        b.PaintGlow(kFlame).Lump({0.12f, 0.18f, 0.37f}, Vec3(0.095f), 0, 0);
        Spot(b.Paint(kInk), {0.11f, 0.2f, 0.462f}, {0.022f, 0.04f});
        b.PaintGlow(kDanger).Cone({0.23f, 0.19f, 0.25f}, 0.05f, 0.07f, 4);
        b.Paint(kBone).Tube({0.11f, 0, 0.4f}, {0.05f, -0.2f, 0.54f}, 0.06f, 0, 4);
    });
    b.Bone(kAbdomen).Paint(kEnemy, 0.05f).Sphere({0, 0.18f, -0.32f}, {0.4f, 0.35f, 0.46f});
    b.Paint(kBone);
    for (const Vec3& root : {Vec3(0, 0.44f, -0.14f), Vec3(0, 0.47f, -0.36f), Vec3(0, 0.38f, -0.58f)}) {
        b.Tube(root, root + Vec3(0, 0.2f, -0.08f), 0.085f, 0, 4);
    }
    for (int leg = 0; leg < kLegCount; ++leg) {
        const Vec3 knee{0, 0.24f, 0.38f};
        b.Bone(kFirstLeg + leg).Paint(kChitin).Tube({}, knee, 0.055f, 0.07f, 4);
        b.PaintFade(kDanger, -kStandingHeight, kChitin, knee.y).Tube(knee, {0, -kStandingHeight, 0.68f}, 0.08f, 0, 4);
    }
}

/// Turns each leg by the Euler angles that `keysOf` gives for it; a negative x lifts it.
Clip& MoveLegs(Clip& clip, const std::function<std::vector<Keyframe<Vec3>>(int leg)>& keysOf) {
    // The names must match those that BuildSpiderSkeleton gives to the leg objects.
    for (int leg = 0; leg < kLegCount; ++leg) clip.Rotation(LegName(leg), keysOf(leg));
    return clip;
}

Clip Lurk() {
    Clip clip(1.4f);
    clip.Loop().Position("Thorax", {{0, {}}, {0.7f, {0, -0.04f, 0}}, {1.4f, {}}});
    clip.Rotation("Abdomen", {{0, {}}, {0.7f, {9, 0, 0}}, {1.4f, {}}});
    return MoveLegs(clip, [](int leg) -> std::vector<Keyframe<Vec3>> {
        return {{0, {}}, {0.7f, {leg < 2 ? -18 : -4, 0, 0}}, {1.4f, {}}};
    });
}

/// Four legs step while the other four push.
Clip Scuttle(float seconds) {
    // Eight steps give nine keys, because both ends of the cycle are keyed. They hold the same
    // pose, so the loop closes without a jump.
    constexpr int kSamples = 8;
    Clip clip(seconds);
    clip.Loop().Rotation("Abdomen", {{0, {4, -8, 0}}, {seconds / 2, {4, 8, 0}}, {seconds, {4, -8, 0}}});
    clip.Rotation("Thorax", {{0, {0, 0, -3}}, {seconds / 2, {0, 0, 3}}, {seconds, {0, 0, -3}}});
    return MoveLegs(clip, [seconds](int leg) {
        // Legs 0, 3, 4 and 7 start at once and 1, 2, 5 and 6 half a cycle later, so neighbours on
        // a side, and the two legs of a pair, are always opposed.
        const float lag = (leg + leg / 2) % 2 == 0 ? 0 : kPi;
        std::vector<Keyframe<Vec3>> keys;
        for (int sample = 0; sample <= kSamples; ++sample) {
            const float t = static_cast<float>(sample) / kSamples;
            const float angle = 2 * kPi * t + lag;
            // The cosine is cut off below zero, so a leg is raised for half the cycle. In that
            // half the sine carries it forward, and in the other half it sweeps back along the
            // ground.
            const Vec3 turn{-22 * std::max(std::cos(angle), 0.0f), -17 * SideOf(leg) * std::sin(angle), 0};
            // The samples already trace the curve; easing between them would slow the leg at every
            // key.
            keys.push_back({t * seconds, turn, Ease::Linear});
        }
        return keys;
    });
}

Clip Bite() {
    constexpr float kReared = 0.3f;
    // The event and the farthest point of the lunge share this time, so the blow falls when the
    // body arrives.
    constexpr float kContact = 0.42f;
    Clip clip(1);
    clip.Event(kContact, "AttackAnimationVoid");
    clip.Position("Thorax", {{0, {}}, {kReared, {0, 0.2f, -0.18f}}, {kContact, {0, 0, 0.5f}, Ease::In}, {0.85f, {}}});
    clip.Rotation("Thorax", {{0, {}}, {kReared, {-34, 0, 0}}, {kContact, {14, 0, 0}, Ease::In}, {0.85f, {}}});
    // The abdomen hangs from the thorax, so its 30 degrees nearly cancel the thorax's -34 while
    // the spider rears.
    clip.Rotation("Abdomen", {{0, {}}, {kReared, {30, 0, 0}}, {kContact + 0.1f, {18, 0, 0}}, {1, {}}});
    return MoveLegs(clip, [](int leg) -> std::vector<Keyframe<Vec3>> {
        // The front pair swings 22 degrees forward at contact, while the other six swing 18 back.
        const bool isFront = leg < 2;
        return {{0, {}},
                {kReared, {isFront ? -45 : 4, 0, 0}},
                {kContact, {isFront ? -14 : 0, (isFront ? -22 : 18) * SideOf(leg), 0}, Ease::In},
                {0.85f, {}}};
    });
}

Clip Cringe() {
    return Clip(0.34f)
        .Position("Thorax", {{0, {}}, {0.07f, {0, -0.08f, -0.22f}, Ease::Out}, {0.34f, {}}})
        .Stretch("Thorax", {{0, Vec3(1)}, {0.07f, {1.18f, 0.75f, 1.05f}, Ease::Out}, {0.34f, Vec3(1), Ease::OutBack}});
}

Clip KeelOver() {
    Clip clip(1);
    // The thorax has no key that returns it to rest: it ends on its back.
    clip.Position("Thorax", {{0, {}}, {0.22f, {0, 0.7f, -0.15f}, Ease::Out}, {0.45f, {0, -0.08f, -0.3f}, Ease::In}});
    clip.Rotation("Thorax", {{0, {}}, {0.45f, {0, 20, 180}, Ease::Linear}});
    clip.Rotation("Abdomen", {{0, {}}, {0.45f, {-22, 0, 0}}});
    return MoveLegs(clip, [](int leg) -> std::vector<Keyframe<Vec3>> {
        // The fourth key differs by leg, from 30 degrees for leg 0 to 51 for leg 7, so the legs
        // twitch out of step before they curl up alike.
        return {{0, {}}, {0.3f, {-20, 0, 0}}, {0.6f, {52, 0, 0}}, {0.75f, {30 + 3 * leg, 0, 0}}, {1, {58, 0, 0}}};
    });
}

StateMachine SpiderMachine() {
    return EnemyMachine({.idle = Lurk(),
                         .walk = Scuttle(0.55f),
                         .run = Scuttle(0.32f),
                         .attacks = {Bite()},
                         .hits = {Cringe()},
                         .deaths = {KeelOver()}});
}

std::vector<Ref<Object>> BuildSpiderSkeleton(Object& root) {
    Object& thorax = root.AddChild("Thorax", kUp * kStandingHeight);
    // The order must follow SpiderBone: thorax, abdomen, then the legs by number.
    std::vector<Ref<Object>> bones{thorax, thorax.AddChild("Abdomen", {0, 0.04f, -0.08f})};
    for (int leg = 0; leg < kLegCount; ++leg) {
        const Quat outward = AngleAxis(kLegHeadings[leg / 2] * SideOf(leg), kUp);
        Object& bone = thorax.AddChild(LegName(leg), outward * Vec3(0, 0, 0.2f) + kForward * 0.1f);
        bone.SetLocalRotation(outward);
        bones.emplace_back(bone);
    }
    return bones;
}

}  // namespace

MeshPtr PrepareSpider() {
    SharedMachine<SpiderMachine>();
    return SharedMesh("Spider", ModelSpider);
}

EnemyFigure BuildSpider(Object& parent) {
    EnemyFigure spider;
    // This must come first, since everything below goes through the figure's root.
    BeginFigure(spider, parent, SharedMachine<SpiderMachine>());
    spider.body = spider.root->Add<SkinnedMeshRenderer>(SharedMesh("Spider", ModelSpider));
    spider.body->bones = BuildSpiderSkeleton(*spider.root);
    spider.body->rootBone = spider.body->bones[kThorax];
    spider.height = 1.15f;
    spider.impactPoint = spider.root->AddChild("ImpactPoint", kForward);
    return spider;
}

}  // namespace tide
