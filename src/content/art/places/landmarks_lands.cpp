/*
 * Models the landmarks of the jungle, the desert and the ash. Each function wraps a build function
 * in a named shared mesh and returns it as a Prop with, in most cases, a size beside it. Props
 * that come in several shapes go through Variant, which restarts the dice from the variant's
 * number, so the order of throws inside a build function is part of its shape. Fronts face -z,
 * which is why faces, stairs and doors have negative z. The Temple takes in the finished mesh of
 * the Idol.
 */
#include <cmath>
#include <string>

#include "content/art/places/landmarks.h"
#include "engine/render/mesh_builder.h"

namespace tide::landmarks {
namespace {

using namespace palette;

constexpr Color kOldStone = Color::Hex(0x93A896);
constexpr Color kSandstone = Color::Hex(0xE0A065);
constexpr Color kBasalt = Color::Hex(0x4D4A5A);
constexpr Color kLava = Color::Hex(0xFF5A1F);

/// One of several meshes of a kind, each from a throw of the dice of its own.
MeshPtr Variant(const std::string& name, int variant, const std::function<void(MeshBuilder&)>& build) {
    return SharedMesh(name + std::to_string(variant), [&](MeshBuilder& b) {
        // Seeding before the build makes the shape depend on the variant alone: "Bones" with
        // variant 2 is "Bones2", thrown from seed 13 every time.
        b.Dice() = RandomSource(variant + 11);
        build(b);
    });
}

std::string NameWith(const std::string& name, Color color) {
    return name + std::to_string(RoundToInt(color.r * 9e4f + color.g * 300 + color.b * 40));
}

// A flat cushion, 0.3 as high as it is wide. Callers put its centre close to a surface, so that
// about half of it shows.
void Moss(MeshBuilder& b, Vec3 center, float size) {
    b.Paint(kLeaf, 0.08f).Lump(center, {size, size * 0.3f, size * 0.8f}, 0.2f, 0);
}

}  // namespace

Prop JungleTree(int variant) {
    const auto build = [variant](MeshBuilder& b) {
        // Thrown once and used for both the trunk's end and the boughs, so they stay joined
        // however the tree leans.
        const Vec3 crown{b.Dice().Range(-0.4f, 0.4f), 2.9f, 0};
        b.Paint(kWoodDark).Hose({{}, {0.15f, 1.3f, 0}, crown}, 0.34f, 0.18f);
        b.Around(3, [&](int) { b.Tube({0, 0.7f, 0}, {0, 0, 0.7f}, 0.16f, 0.07f, 3); });
        b.Sway(0.3f, 2, 4).At(crown, [&] {
            // Even and odd variants differ in leaf tones as well as in their throws.
            b.Paint(variant % 2 == 0 ? kLeafDark : kLeaf.Shade(0.9f), 0.07f);
            b.Around(3, [&](int) { b.Lump({0, 0, 0.8f}, {1, 0.55f, 1}, 0.15f, 0); });
            b.Paint(variant % 2 == 0 ? kLeaf : kLeafLight, 0.07f).Lump({0, 0.55f, 0}, {1.15f, 0.65f, 1.15f});
            b.Paint(kLeafLight).Around(3, [&](int index) {
                // Each vine hangs 0.3 lower than the one before. The longest ends 1.8 below the
                // crown's centre, about 1.1 above the ground.
                b.Tube({0.9f, -0.2f, 0.8f}, {0.9f, -1.2f - 0.3f * static_cast<float>(index), 0.8f}, 0.06f, 0, 3);
            });
        });
    };
    return {Variant("JungleTree", variant, build), 0.4f};
}

Prop GiantFlower() {
    const auto build = [](MeshBuilder& b) {
        // One sheet through the root, one side, the tip and the other side. The width counts from
        // the middle line, so the petal is twice as broad, and its widest part lies at 0.6 of the
        // length.
        const auto petal = [&](float length, float width, float lift) {
            b.Sheet({{0, 0.1f, 0}, {-width, lift, length * 0.6f}, {0, lift, length}, {width, lift, length * 0.6f}});
        };
        // The leaves are longer and lie lower than the petals, so both rings can be seen from
        // above.
        b.Sway(0.3f, 0, 0.6f).Paint(kLeafDark, 0.08f).Around(4, [&](int) { petal(1.15f, 0.36f, 0.2f); });
        b.Paint(kDanger, 0.08f).Around(5, [&](int) { petal(0.75f, 0.32f, 0.5f); });
        b.Paint(kGold).Lump({0, 0.38f, 0}, Vec3(0.2f), 0.1f, 0);
    };
    return {SharedMesh("GiantFlower", build)};
}

Prop Idol() {
    const auto build = [](MeshBuilder& b) {
        b.Paint(kOldStone.Shade(0.85f), 0.04f).Box({0, 0.18f, 0}, {2.2f, 0.36f, 1.9f}, 0.08f);
        // The head spans 0.3 to 2.7 in height. Its foot sinks 0.06 into the plinth, and its front
        // face lies at z -0.65, which the brow, nose, mouth and eyes straddle.
        b.Paint(kOldStone, 0.04f).Box({0, 1.5f, 0}, {1.6f, 2.4f, 1.3f}, 0.22f);
        b.Paint(kOldStone.Shade(1.1f)).Box({0, 2.2f, -0.66f}, {1.5f, 0.24f, 0.24f});
        b.TaperedBox({0, 1.25f, -0.72f}, {0.55f, 0.5f}, {0.25f, 0.1f}, 0.85f);
        b.Paint(kInk).Box({0, 0.85f, -0.65f}, {0.85f, 0.2f, 0.06f});
        b.Mirrored([&] {
            b.Paint(kOldStone.Shade(0.9f)).Box({0.88f, 1.6f, 0}, {0.22f, 1, 0.42f});
            b.PaintGlow(kGold).Box({0.42f, 1.82f, -0.66f}, {0.34f, 0.24f, 0.06f});
        });
        Moss(b, {0.2f, 2.72f, 0}, 0.85f);
        Moss(b, {-0.8f, 0.4f, -0.6f}, 0.5f);
    };
    return {SharedMesh("Idol", build), 1.05f};
}

Prop BrokenColumn(int variant, Color stone) {
    const auto build = [=](MeshBuilder& b) {
        // Higher variants are taller: 0 gives 0.7, 1 gives 1.2 and 2 gives 1.7.
        const float height = 0.7f + 0.5f * static_cast<float>(variant);
        b.Paint(stone.Shade(0.88f), 0.04f).TaperedBox({}, {1, 1}, {0.88f, 0.88f}, 0.3f);
        b.Paint(stone, 0.07f).Cylinder({0, 0.3f, 0}, 0.36f, height, 7);
        // A rough lump covers the flat top of the shaft so that it looks broken off; the next one
        // is a fallen piece beside the foot.
        b.Lump({0.05f, 0.3f + height, 0}, {0.34f, 0.2f, 0.34f}, 0.3f, 0);
        b.Lump({0.65f, 0.1f, -0.4f}, {0.26f, 0.2f, 0.22f}, 0.2f, 0);
    };
    return {Variant(NameWith("BrokenColumn", stone), variant, build), 0.35f};
}

Prop Temple() {
    const auto build = [](MeshBuilder& b) {
        constexpr int kTiers = 3, kSteps = 9;
        // Each tier adds 1.1: a sloping wall of 0.9 and a slab of 0.2. The platform therefore lies
        // at 3.3.
        constexpr float kTop = kTiers * 1.1f;
        for (int tier = 0; tier < kTiers; ++tier) {
            const float side = 9 - 1.9f * static_cast<float>(tier), foot = 1.1f * static_cast<float>(tier);
            b.Paint(kOldStone.Shade(0.88f), 0.04f).TaperedBox({0, foot, 0}, Vec2(side), Vec2(side - 0.6f), 0.9f);
            // The slab ends exactly where the next tier begins, and stands out 0.15 on each side
            // beyond the top of the wall beneath it.
            b.Paint(kOldStone).Box({0, foot + 1, 0}, {side - 0.3f, 0.2f, side - 0.3f});
            Moss(b, {(tier % 2 == 0 ? 1 : -1) * (side / 2 - 0.9f), foot + 1.1f, 0.5f - side / 2}, 1);
        }
        for (int step = 0; step < kSteps; ++step) {
            // Starting at 1/9 makes the first step rise from the ground, and ending at 1 brings
            // the last level with the platform. Steps rise by 0.367 and are 0.38 high, so each
            // overlaps the next and no slit opens between them.
            const float t = static_cast<float>(step + 1) / kSteps;
            b.Paint(kOldStone.Shade(1.12f), 0.04f).Box({0, kTop * t - 0.18f, Lerp(-4.9f, -2.0f, t)}, {2, 0.38f, 1.2f});
        }
        // The Idol's geometry is added to the Temple's own mesh, so they are drawn as one. A
        // change to the Idol alters the Temple too.
        b.At({0, kTop, 0}, [&] { b.Append(*Idol().mesh); });
    };
    return {SharedMesh("Temple", build), 4.8f};
}

Prop Ribs() {
    const auto build = [](MeshBuilder& b) {
        b.Paint(kBone, 0.03f).Mirrored([&] {
            // The rib starts below the ground and its tip ends 1 from the middle, so mirrored ribs
            // leave a gap of 2 between their tips at a height of 3.6.
            b.Hose({{2.6f, -0.1f, 0}, {3, 1.1f, 0}, {2.7f, 2.3f, 0.1f}, {1.9f, 3.2f, 0.25f}, {1, 3.6f, 0.4f}}, 0.3f,
                   0.06f);
        });
        // Heaps of sand hide the place where the ribs enter the ground.
        b.Paint(kSandWet, 0.04f).Mirrored([&] { b.Lump({2.6f, 0, 0}, {0.6f, 0.25f, 0.55f}, 0.15f, 0); });
    };
    return {SharedMesh("Ribs", build)};
}

Prop LeviathanSkull() {
    const auto build = [](MeshBuilder& b) {
        b.Paint(kBone, 0.03f)
            .Box({0, 0.9f, 0.3f}, {2.3f, 1.9f, 2}, 0.5f)
            .Box({0, 0.6f, -1.2f}, {1.4f, 0.8f, 1.8f}, 0.2f);
        b.Mirrored([&] {
            b.Paint(kBone).Hose({{0.9f, 1.4f, 0.4f}, {1.8f, 1.7f, 0.3f}, {2.1f, 2.6f, 0}, {1.7f, 3.3f, -0.2f}}, 0.34f,
                                0.02f);
            // Three teeth, doubled by the mirror. They start inside the snout, whose underside is
            // at 0.2, and end below the ground.
            for (float z : {-1.9f, -1.4f, -0.9f}) b.Tube({0.62f, 0.4f, z}, {0.72f, -0.1f, z}, 0.15f, 0, 4);
            b.Paint(kWoodDark.Shade(0.6f)).Lump({0.56f, 1.35f, -0.56f}, {0.34f, 0.32f, 0.18f}, 0, 0);
            // The nostril keeps the dark paint of the eye socket. It straddles the top of the
            // snout, at height 1, so half of it shows.
            b.Box({0.22f, 1, -1.7f}, {0.16f, 0.04f, 0.3f});
        });
    };
    return {SharedMesh("LeviathanSkull", build), 1.6f};
}

Prop Oasis() {
    const auto build = [](MeshBuilder& b) {
        const auto patch = [&](Color color, float radius, float height) {
            constexpr int kCorners = 14;
            std::vector<Vec2> outline;
            b.Dice() = RandomSource(3);  // Every band follows the same shore.
            for (int corner = 0; corner < kCorners; ++corner) {
                const float angle = 2 * kPi * static_cast<float>(corner) / kCorners;
                // The same throws make each band a scaled copy of the others. With throws of its
                // own the foam could shrink to 3 * 0.93 = 2.79 at a corner where the shallows grow
                // to 2.75 * 1.07 = 2.94, and vanish beneath them.
                outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * radius * b.Dice().Range(0.93f, 1.07f));
            }
            b.Paint(color).Prism({}, outline, height);
        };
        // From here each patch is smaller and 0.01 higher than the last, so it covers the middle
        // of the one below and leaves a rim.
        patch(kGrass, 4.1f, 0.02f);
        patch(kFoam, 3, 0.03f);
        patch(kShallows, 2.75f, 0.04f);
        patch(Lerp(kShallows, kDeepSea, 0.45f), 1.7f, 0.05f);
        b.Around(5, [&](int index) {
            // The leaves float at 0.06, just above the highest water at 0.05.
            b.Paint(kLeaf).Disc({0.4f, 0.06f, b.Dice().Range(1.1f, 2.2f)}, 0.32f, 6);
            if (index % 2 == 0) b.Paint(kSandstone, 0.08f).Lump({0, 0.1f, 3}, {0.5f, 0.32f, 0.38f}, 0.2f, 0);
        });
    };
    return {SharedMesh("Oasis", build), 2.7f};
}

Prop Obelisk() {
    const auto build = [](MeshBuilder& b) {
        b.Paint(kSandstone.Shade(0.85f)).Box({0, 0.2f, 0}, {1.3f, 0.4f, 1.3f}, 0.06f);
        b.Paint(kSandstone, 0.04f).TaperedBox({0, 0.4f, 0}, Vec2(0.85f), Vec2(0.55f), 2.6f);
        // The gold cap starts at the height and width where the shaft ends, 3 and 0.55, so the
        // edges run on.
        b.Paint(kGold).TaperedBox({0, 3, 0}, Vec2(0.55f), Vec2(0.02f), 0.55f);
        // The marks follow the leaning front. Half the shaft's width shrinks by 0.15 over a height
        // of 2.6, or 0.058 per unit, so at height 1 the face and the mark both lie near z -0.39. A
        // new taper needs a new factor.
        for (float y : {1.0f, 1.6f, 2.2f}) b.Paint(kShallows).Box({0, y, y * 0.058f - 0.45f}, {0.26f, 0.3f, 0.04f});
    };
    return {SharedMesh("Obelisk", build), 0.6f};
}

Prop Pyramid() {
    const auto build = [](MeshBuilder& b) {
        constexpr int kCourses = 7;
        constexpr float kCourse = 0.62f;
        for (int course = 0; course < kCourses; ++course) {
            const float side = 9 - 1.1f * static_cast<float>(course);
            // The fifth course is the blue band; the others alternate between two tones of
            // sandstone.
            b.Paint(course == 4 ? kShallows.Shade(0.85f) : kSandstone.Shade(course % 2 == 0 ? 1 : 1.08f), 0.03f);
            // A course narrows by 0.7 on its way up, and the next starts 1.1 narrower than this
            // one did, which leaves a ledge of 0.2 on each side.
            b.TaperedBox(kUp * kCourse * static_cast<float>(course), Vec2(side), Vec2(side - 0.7f), kCourse);
        }
        b.Paint(kGold).TaperedBox(kUp * (kCourse * kCourses), Vec2(1.5f), Vec2(0.02f), 1.1f);
        b.Paint(kSandstone.Shade(0.88f)).TaperedBox({0, 0, -3.7f}, {2.6f, 2}, {2.1f, 2}, 2);
        // The porch ends at z -4.7, and the door is a dark slab 0.05 thick centred on that face,
        // so half of it stands out.
        b.Paint(kInk).TaperedBox({0, 0, -4.7f}, {1.3f, 0.05f}, {1, 0.05f}, 1.5f);
    };
    return {SharedMesh("Pyramid", build), 4.8f};
}

Prop Bones(int variant) {
    const auto build = [](MeshBuilder& b) {
        b.Paint(kBone).Lump({0, 0.17f, 0}, {0.22f, 0.2f, 0.22f}, 0, 0).Box({0, 0.06f, -0.16f}, {0.22f, 0.12f, 0.16f});
        b.Paint(kInk).Mirrored([&] { b.Box({0.08f, 0.22f, -0.16f}, Vec3(0.08f)); });
        b.Paint(kBone).Around(3, [&](int) {
            // The braces make the throws happen from left to right, so a variant looks the same
            // with any compiler.
            const Vec3 end{b.Dice().Range(-0.4f, 0.4f), 0.05f, b.Dice().Range(0.55f, 0.8f)};
            b.Tube({0.2f, 0.05f, 0.3f}, end, 0.04f, 0.07f, 4);
        });
    };
    return {Variant("Bones", variant, build)};
}

Prop Volcano() {
    const auto build = [](MeshBuilder& b) {
        constexpr int kSides = 11;
        // Pairs of radius and height from the foot to the rim. The cone and the lava streams both
        // use it, so the streams follow the slope when it changes.
        const std::vector<Vec2> slope{{6.2f, 0}, {4.3f, 1.6f}, {2.9f, 3.5f}, {2, kCraterHeight + 0.3f}};
        std::vector<Vec2> profile = slope;
        // One more point, further in and 0.3 below the rim, turns the edge inward as the lip of
        // the crater. It is kept out of the slope so that the streams start at the rim.
        profile.emplace_back(1.5f, kCraterHeight);
        b.PaintFade(kBasalt, 1, kCharcoal, 5, 0.12f).Lathe({}, profile, kSides);
        // At this height the inner wall has a radius of about 1.67, so a disc of 1.65 with as many
        // sides nearly fills the crater.
        b.PaintGlow(kFlame).Disc({0, kCraterHeight + 0.1f, 0}, 1.65f, kSides);
        b.PaintGlow(kLava).Around(7, [&](int index) {
            std::vector<Vec3> stream;
            // Streams run downhill, from the rim to the foot. Odd ones stop one ring early, at
            // height 1.6, so they do not all end in a line.
            for (auto ring = slope.rbegin(); ring != slope.rend() - index % 2; ++ring) {
                // Taking 0.1 off the radius sinks the stream into the slope, and the sideways
                // throw makes it wind.
                stream.emplace_back(b.Dice().Range(-0.4f, 0.4f), ring->y, ring->x - 0.1f);
            }
            b.Hose(stream, 0.42f, 0.2f, 4);
        });
    };
    return {SharedMesh("Volcano", build), 6};
}

Prop LavaPool(int variant) {
    const auto build = [](MeshBuilder& b) {
        b.PaintGlow(kLava).Disc({0, 0.04f, 0}, 1.35f, 9);
        // The hotter discs are smaller, 0.01 higher each and off centre, so a rim of the cooler
        // glow stays visible.
        b.PaintGlow(kFire).Disc({0.1f, 0.05f, 0}, 0.95f, 7).PaintGlow(kFlame).Disc({0.25f, 0.06f, 0.1f}, 0.42f, 6);
        // The crust sits around the radius of the lava, 1.35, and hides its straight edges.
        b.Paint(kCharcoal, 0.12f).Around(9, [&](int) {
            b.Lump({0, 0.05f, b.Dice().Range(1.3f, 1.45f)}, {0.55f, b.Dice().Range(0.18f, 0.36f), 0.3f}, 0.2f, 0);
        });
    };
    return {Variant("LavaPool", variant, build), 1.3f};
}

Prop LavaCrack(int variant) {
    // A fissure that zigzags out from a knot: its glow runs along a ridge of charred crust, so that it reads as a split
    // in the ground and not as a mark painted on it.
    const auto build = [](MeshBuilder& b) {
        constexpr float kCrust = 0.06f;
        // Builds one branch from the points of its middle line and a width for each of them. Both
        // lists need the same length, and neighbouring points must differ, or there is no
        // direction to normalise.
        const auto split = [&](const std::vector<Vec3>& line, const std::vector<float>& widths) {
            std::vector<Vec3> across;
            for (std::size_t i = 0; i < line.size(); ++i) {
                // A point's direction runs from the one before it to the one after it, which
                // mitres the bends. The ends have only one neighbour, so the index is clamped to
                // the line.
                const Vec3 along = line[std::min(i + 1, line.size() - 1)] - line[i > 0 ? i - 1 : 0];
                across.push_back(Normalized(Cross(kUp, along)));
            }
            std::vector<Vec2> outline;
            const auto edge = [&](std::size_t i, float side) {
                // The crust reaches at least 2.6 widths to each side and the glow at most 1.4, so
                // a charred border always remains.
                const Vec3 point = line[i] + across[i] * (side * widths[i] * b.Dice().Range(2.6f, 3.4f));
                outline.push_back({point.x, point.z});
            };
            for (std::size_t i = 0; i < line.size(); ++i) edge(i, 1);
            // Coming back along the other side closes the outline. The test before the decrement
            // lets the unsigned index reach 0 and still end the loop.
            for (std::size_t i = line.size(); i-- > 0;) edge(i, -1);
            b.Paint(kCharcoal, 0.08f).Prism({}, outline, kCrust);
            const auto glow = [&](float share, float y) {
                for (std::size_t i = 1; i < line.size(); ++i) {
                    // The share scales the width at both ends of a piece, so consecutive pieces
                    // meet in the same two points and the strip has no gaps.
                    const Vec3 a = across[i - 1] * widths[i - 1] * share, c = across[i] * widths[i] * share;
                    const Vec3 lift = kUp * y;
                    b.Face({line[i - 1] - a + lift, line[i] - c + lift, line[i] + c + lift, line[i - 1] + a + lift});
                }
            };
            b.PaintGlow(kLava);
            glow(1.4f, kCrust + 0.005f);
            b.PaintGlow(kFlame);
            // The bright core is narrower and 0.005 higher than the glow around it, so it is drawn
            // on top and not in the same plane.
            glow(0.5f, kCrust + 0.01f);
        };
        std::vector<Vec3> spine{{}};
        for (int step = 1; step <= 3; ++step) {
            // The sign alternates, so the spine bends to -x, then +x, then -x as it moves away
            // along z.
            const float sway = (step % 2 == 0 ? 1.0f : -1.0f) * b.Dice().Range(0.15f, 0.4f);
            spine.push_back({sway, 0, spine.back().z + b.Dice().Range(0.6f, 0.85f)});
        }
        // One width for each of the four points of the spine, narrowing to the end.
        split(spine, {0.12f, 0.1f, 0.07f, 0.02f});
        for (std::size_t fork : {1u, 2u}) {
            // Each fork leaves toward the side opposite to its point's sway: point 1 lies at -x,
            // and its fork heads for +x.
            const float side = fork == 1 ? 1.0f : -1.0f;
            const Vec3 tip = spine[fork] + Vec3(side * b.Dice().Range(0.45f, 0.7f), 0, b.Dice().Range(-0.1f, 0.3f));
            // The fork starts no wider than the spine is there, 0.1 at point 1 and 0.07 at point
            // 2.
            split({spine[fork], (spine[fork] + tip) * 0.5f + Vec3(0, 0, 0.08f), tip}, {0.07f, 0.05f, 0.015f});
        }
    };
    return {Variant("LavaCrack", variant, build)};
}

Prop Crystals(Color color, float glow) {
    const auto build = [=](MeshBuilder& b) {
        const auto shard = [&](float height) {
            // All measures scale with the height, so small shards keep the proportions of the
            // large one, which is widest at 0.7 of its height.
            b.Lathe({}, {{height * 0.12f, 0}, {height * 0.19f, height * 0.7f}, {0, height}}, 5);
        };
        b.PaintGlow(color, glow);
        shard(1.4f);
        b.PaintGlow(color.Shade(0.8f), glow).Around(4, [&](int) {
            // The tilt of 28 degrees leans the shard away from the centre. At 0.95 or less it
            // stays shorter than the middle one, at 1.4.
            b.At({0, 0, 0.22f}, {28, 0, 0}, [&] { shard(b.Dice().Range(0.55f, 0.95f)); });
        });
    };
    return {SharedMesh(NameWith("Crystals", color), build), 0.35f};
}

}  // namespace tide::landmarks
