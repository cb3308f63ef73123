/*
 * Builds plants, stones and ground litter as procedural meshes. Most functions go through Variant,
 * which makes a mesh name from kind, variant and colour and seeds the builder's dice before the
 * shape is built, so the same arguments give the same shape. Driftwood, Shell and Starfish have
 * one fixed look and call SharedMesh directly. Within a build callback the order of dice draws is
 * part of the look: a draw added early on shifts the values that later parts receive.
 */
#include <fmt/core.h>

#include "content/art/terrain/scenery.h"
#include "engine/render/mesh_builder.h"

namespace tide::scenery {
namespace {

/// One shared mesh for each kind, variant and colour, with dice of its own.
MeshPtr Variant(std::string_view kind, int variant, Color color, const std::function<void(MeshBuilder&)>& build) {
    // The key holds the colour as packed bytes: kind "Palm", variant 0 and bytes 24, 91, 5c give
    // "Palm 0 #24915c". Alpha isn't part of it. Anything else that changes the shape has to go
    // into `kind`, or two different meshes would share one name.
    const Color32 tone = Pack(color);
    return SharedMesh(fmt::format("{} {} #{:02x}{:02x}{:02x}", kind, variant, tone.r, tone.g, tone.b),
                      [&](MeshBuilder& b) {
                          // Seeding comes before build, which may draw at once. The seed depends
                          // on the variant alone, so a palm of variant 1 starts from the same dice
                          // in any leaf colour.
                          b.Dice() = RandomSource(variant + 1);
                          build(b);
                      });
}

Color Sunlit(Color leaves) {
    return Lerp(leaves, palette::kLeafLight, 0.55f);
}

/// A long leaf folded along its rib, which arches forward from the origin and droops by `droop`.
void AddFrond(MeshBuilder& b, float length, float rise, float droop, Color leaves) {
    // With length 2, rise 0.36 and droop 0.7, the rib passes through heights 0.36 and about 0.17
    // and ends at -0.7. A negative droop lifts the tip instead.
    const Vec3 shoulder(0, rise, length * 0.36f), elbow(0, rise * 0.85f - droop * 0.2f, length * 0.72f);
    const Vec3 tip(0, -droop, length);
    // The edge lies lower than the rib by 0.085 of the length, which gives the leaf its fold. Just
    // one half is described below; Mirrored adds the other.
    const Vec3 side(length * 0.19f, -length * 0.085f, 0);
    b.Mirrored([&] {
        b.Paint(leaves.Shade(0.92f), 0.04f).Face({{}, shoulder, shoulder + side});
        b.Paint(leaves, 0.04f).Face({shoulder, elbow, elbow + side * 0.85f, shoulder + side});
        b.Paint(Sunlit(leaves), 0.04f).Face({elbow, tip, elbow + side * 0.85f});
    });
}

}  // namespace

Prop Palm(int variant, Color leaves) {
    const auto build = [=](MeshBuilder& b) {
        constexpr int kJoints = 5;
        const float height = b.Dice().Range(3.2f, 4.0f), lean = b.Dice().Range(0.6f, 1.2f);
        // Squaring the share keeps the foot upright and puts most of the bend near the top: with
        // lean 1, joint 1 is 0.04 off centre and joint 5 is 1. The -0.15 sinks the foot below the
        // ground so that no gap shows.
        const auto trunk = [&](int joint) {
            const float share = static_cast<float>(joint) / kJoints;
            return Vec3(lean * Square(share), height * share - 0.15f, 0);
        };
        b.Sway(0.35f, 1, height);
        for (int joint = 0; joint < kJoints; ++joint) {
            const float radius = 0.21f - 0.018f * joint;
            b.Paint(Lerp(palette::kWood, palette::kWoodLight, joint % 2 ? 0.25f : 0.55f));
            // A segment widens upward by 1.28 and the next starts narrower, from 0.27 back to 0.19
            // at the first joint, which leaves a ring at the seam.
            b.Tube(trunk(joint), trunk(joint + 1), radius, radius * 1.28f, 5);
        }
        // Using the same function as the last segment's end keeps the crown on the trunk for any
        // height and lean.
        b.At(trunk(kJoints), [&] {
            b.Paint(palette::kWoodDark).Around(3, [&](int) { b.Sphere({0, -0.16f, 0.24f}, 0.19f, 5); });
            b.Sway(0.6f, height - 1.5f, height);
            b.Around(6, [&](int) { AddFrond(b, b.Dice().Range(1.8f, 2.15f), 0.36f, 0.7f, leaves); });
            // The six lower fronds stand 60 degrees apart, so a turn of 30 sets these three over
            // gaps. Their negative droop makes them point upward.
            b.At({0, 0.1f, 0}, {0, 30, 0},
                 [&] { b.Around(3, [&](int) { AddFrond(b, 1.35f, 0.6f, -0.3f, Sunlit(leaves)); }); });
        });
    };
    return {Variant("Palm", variant, leaves, build), 0.25f};
}

Prop Fir(int variant, Color needles) {
    const auto build = [=](MeshBuilder& b) {
        const float stretch = b.Dice().Range(0.85f, 1.15f);
        b.Paint(palette::kWoodDark).Cone({}, 0.24f, 1.6f, 4).Sway(0.3f, 1, 3.5f);
        // At stretch 1 the tiers start at 0.55, 1.27 and 1.99 and are 1.3 high, so each overlaps
        // the next by 0.58. Both the step and the cone height are multiplied by `stretch`, which
        // keeps the overlap in proportion.
        for (int tier = 0; tier < 3; ++tier) {
            b.At({0, (0.55f + 0.72f * tier) * stretch, 0}, {0, b.Dice().Range(0.0f, 60.0f), 0}, [&] {
                b.PaintFade(needles.Shade(0.9f + 0.08f * tier), 0, Sunlit(needles), 1.9f, 0.03f);
                b.Cone({}, 1.12f - 0.26f * tier, 1.3f * stretch, 7);
            });
        }
    };
    return {Variant("Fir", variant, needles, build), 0.5f};
}

Prop Bush(int variant, Color leaves, Color blossom) {
    const auto build = [=](MeshBuilder& b) {
        b.PaintFade(leaves.Shade(0.82f), 0, Sunlit(leaves), 1.25f, 0.035f).Sway(0.15f, 0.2f, 1);
        b.Lump({0, 0.42f, 0}, {0.72f, 0.64f, 0.72f}, 0.12f);
        b.Lump({0.62f, 0.26f, -0.2f}, Vec3(0.48f), 0.12f, 0).Lump({-0.5f, 0.22f, -0.36f}, Vec3(0.42f), 0.12f, 0);
        // Leaves are finished by now, so a blossom with zero alpha gives a plain bush.
        if (blossom.a == 0) return;
        b.Paint(blossom).Around(6, [&](int index) {
            b.At({0, 0.42f, 0}, {index % 2 ? 58 : 28, 0, 0}, [&] { b.Disc({0, 0.68f, 0}, 0.11f, 5); });
        });
    };
    return {Variant(fmt::format("Bush {}", Pack(blossom).g), variant, leaves, build), 0.45f};
}

Prop Fern(Color leaves) {
    return {Variant("Fern", 0, leaves, [=](MeshBuilder& b) {
        b.Sway(0.25f, 0.1f, 0.6f).Around(6, [&](int index) {
            AddFrond(b, index % 2 ? 1.1f : 0.85f, index % 2 ? 0.5f : 0.72f, index % 2 ? -0.2f : -0.55f, leaves);
        });
    })};
}

Prop Cactus(int variant) {
    const auto build = [](MeshBuilder& b) {
        const float height = b.Dice().Range(1.7f, 2.4f);
        b.PaintFade(palette::kLeafDark, 0, palette::kGrass, height, 0.05f);
        b.Lathe({}, {{0.26f, 0}, {0.33f, height - 0.4f}, {0.24f, height - 0.1f}, {0, height}}, 6);
        b.Mirrored([&] {
            // Drawn inside the callback, so the height is taken afresh each time Mirrored runs it.
            const float y = b.Dice().Range(0.55f, 1.05f);
            b.Hose({{0.1f, y, 0}, {0.62f, y + 0.05f, 0}, {0.74f, y + 0.35f, 0}, {0.74f, y + 0.8f, 0}}, 0.19f, 0.15f);
        });
        b.Paint(palette::kBlossom).Cone({0, height - 0.03f, 0}, 0.14f, 0.14f, 5);
    };
    // The colours of a cactus are fixed, so kWhite only fills the colour part of the name.
    return {Variant("Cactus", variant, kWhite, build), 0.4f};
}

Prop DeadTree(int variant, Color bark) {
    // Long dead: roots that grip the ground, a trunk that leans and splits at its broken top, and limbs that fork into
    // twigs, paler toward their ends where the weather has stripped the bark.
    const auto build = [=](MeshBuilder& b) {
        b.PaintFade(bark, 0.4f, Lerp(bark, kWhite, 0.3f), 3.2f, 0.06f);
        b.Hose({{0, -0.1f, 0}, {0.1f, 1, 0}, {-0.12f, 1.9f, 0.1f}, {0.1f, 2.7f, 0}}, 0.32f, 0.12f);
        for (float side : {-1.0f, 1.0f}) b.Tube({0.1f, 2.6f, 0}, {0.1f + side * 0.3f, 3.3f, 0.1f}, 0.1f, 0.02f, 3);
        b.Around(3, [&](int index) {
            b.Hose({{0, 0.3f, 0.1f}, {0, 0.12f, 0.45f}, {0.08f, -0.05f, b.Dice().Range(0.65f, 0.85f)}}, 0.16f, 0.04f,
                   3);
            const float y = 0.9f + 0.4f * index, reach = b.Dice().Range(0.6f, 1.0f);
            // Limb and twig share this point, so the twig grows out of the limb whatever `reach`
            // the dice give.
            const Vec3 elbow{0, y + 0.3f, reach * 0.75f};
            b.Hose({{0, y, 0}, elbow, {0.1f, y + 1, reach}}, 0.14f, 0.02f, 4);
            b.Tube(elbow, elbow + Vec3(b.Dice().Range(-0.4f, 0.4f), 0.35f, 0.3f), 0.06f, 0.01f, 3);
        });
    };
    return {Variant("DeadTree", variant, bark, build), 0.3f};
}

Prop Rock(int variant, Color stone) {
    const auto build = [=](MeshBuilder& b) {
        b.PaintFade(stone.Shade(0.86f), 0, Lerp(stone, kWhite, 0.25f), 0.9f, 0.04f);
        b.Lump({0, 0.22f, 0}, {0.78f, b.Dice().Range(0.5f, 0.8f), 0.66f}, 0.2f);
        b.Lump({0.68f, 0.08f, -0.36f}, {0.38f, 0.32f, 0.36f}, 0.2f, 0);
    };
    return {Variant("Rock", variant, stone, build), 0.65f};
}

Prop Crag(int variant, Color stone) {
    const auto build = [=](MeshBuilder& b) {
        b.PaintFade(stone.Shade(0.8f), 0, Lerp(stone, kWhite, 0.25f), 2.6f, 0.05f);
        // The centre at 0.7 plus 1.6 to 2.2 puts the top between 2.3 and 2.9, before roughening,
        // while the lower end is buried.
        b.Lump({0, 0.7f, 0}, {1.05f, b.Dice().Range(1.6f, 2.2f), 0.95f}, 0.2f);
        b.Lump({0.85f, 0.3f, -0.35f}, {0.7f, 1, 0.7f}, 0.2f, 0).Lump({-0.7f, 0.1f, -0.5f}, Vec3(0.55f), 0.2f, 0);
    };
    return {Variant("Crag", variant, stone, build), 1.1f};
}

Prop Driftwood() {
    return {SharedMesh("Driftwood", [](MeshBuilder& b) {
        b.Paint(palette::kDriftwood, 0.05f);
        b.Hose({{-0.9f, 0.12f, 0}, {-0.1f, 0.15f, 0.12f}, {0.9f, 0.1f, -0.1f}}, 0.19f, 0.1f);
        b.Tube({0, 0.15f, 0.1f}, {0.5f, 0.42f, 0.55f}, 0.09f, 0.04f, 4);
    })};
}

MeshPtr Tuft(Color color) {
    return Variant("Tuft", 0, color, [=](MeshBuilder& b) {
        const Color root = color.Shade(0.88f), tip = color.Shade(1.18f);
        b.Soften(0.7f).Sway(0.3f, 0, 0.35f).Around(4, [&](int index) {
            const Vec3 left(-0.09f, 0, 0.03f), right(0.09f, 0, 0.03f), top(0, index % 2 ? 0.26f : 0.36f, 0.22f);
            // The same blade is given twice with opposite winding so that it shows from both
            // sides. The tip stays second in both, so the colour order needn't change.
            b.Triangle(left, top, right, root, tip, root).Triangle(right, top, left, root, tip, root);
        });
    });
}

MeshPtr Flower(Color petals) {
    return Variant("Flower", 0, petals, [=](MeshBuilder& b) {
        b.Sway(0.2f, 0, 0.2f)
            .Paint(palette::kLeafDark)
            .Face({{-0.2f, 0.03f, 0}, {0, 0.02f, 0.07f}, {0.2f, 0.03f, 0}, {0, 0.02f, -0.07f}});
        b.Paint(petals).Disc({0, 0.17f, 0}, 0.125f, 5);
        // Gold petals get a fire-coloured centre, since a gold one would vanish against them.
        b.Paint(petals == palette::kGold ? palette::kFire : palette::kGold).Disc({0, 0.185f, 0}, 0.055f, 4);
    });
}

MeshPtr Pebble(Color color) {
    return Variant("Pebble", 0, color, [=](MeshBuilder& b) {
        b.Paint(color, 0.04f).TaperedBox({}, {0.26f, 0.19f}, {0.15f, 0.1f}, 0.09f);
    });
}

MeshPtr Flagstone(Color color) {
    return Variant("Flagstone", 0, color, [=](MeshBuilder& b) {
        b.At({}, {}, {1.3f, 1, 1}, [&] { b.Paint(color).Disc({0, 0.012f, 0}, 0.17f, 6); });
    });
}

MeshPtr Mushroom(Color cap) {
    return Variant("Mushroom", 0, cap, [=](MeshBuilder& b) {
        b.Paint(palette::kBone).Cone({}, 0.07f, 0.26f, 3).Paint(cap).Cone({0, 0.16f, 0}, 0.16f, 0.12f, 6);
    });
}

MeshPtr Shell() {
    return SharedMesh("Shell", [](MeshBuilder& b) {
        for (int rib = -2; rib <= 2; ++rib) {
            // In C++ -1 % 2 is -1, which still counts as true, so ribs -1 and 1 match. Ribs are 24
            // degrees apart and nearly 25 wide, so neighbours close up without a gap.
            b.Paint(rib % 2 ? Lerp(palette::kBlossom, kWhite, 0.45f) : palette::kCloth)
                .At({}, {0, 24.0f * rib, 0}, [&] {
                    b.Face({{0, 0.05f, 0}, {-0.055f, 0.03f, 0.25f}, {0.055f, 0.03f, 0.25f}});
                });
        }
    });
}

MeshPtr Starfish() {
    return SharedMesh("Starfish", [](MeshBuilder& b) {
        b.Paint(Lerp(palette::kFire, palette::kBlossom, 0.4f)).Around(5, [&](int) {
            // The notch at (0.065, 0.09) lies about 36 degrees off the arm's middle, half of the
            // 72 between arms, so neighbouring arms meet there.
            b.Mirrored([&] { b.Face({{0, 0.07f, 0}, {0, 0.01f, 0.27f}, {0.065f, 0.01f, 0.09f}}); });
        });
    });
}

}  // namespace tide::scenery
