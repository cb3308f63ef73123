/*
 * Builds small set pieces out of a mesh builder's basic solids, each placed relative to a base or
 * centre given by the caller. Paint set on the builder holds for the shapes after it until the
 * next paint, so the order of calls decides the colours.
 */
#include "content/art/combat/camp_parts.h"

#include "content/art/palette.h"
#include "engine/render/mesh_builder.h"

namespace tide::camp {

using namespace palette;

void Stake(MeshBuilder& b, Vec3 base, float radius, float height) {
    // The point is part of the height: radius 0.2 and height 1.2 give a shaft of 0.8 and a point
    // of 0.4. The height must exceed twice the radius.
    const float tip = radius * 2;
    b.Paint(kWood, 0.07f).Cylinder(base, radius, height - tip, 5);
    b.Paint(kWoodLight).Cone(base + kUp * (height - tip), radius, tip, 5);
}

void Flag(MeshBuilder& b, Vec3 base, float height, Color color) {
    b.Paint(kWoodDark).Cylinder(base, 0.05f, height, 4);
    b.Paint(kGold).Cone(base + kUp * height, 0.09f, 0.2f, 4);
    b.At(base + kUp * (height - 0.05f), {20, 0, 0}, [&] {
        b.Paint(color);
        // The two sheets meet along y = -0.28. That shared edge stops at x = 0.65 while the outer
        // corners reach 0.95, which cuts the notch into the tail.
        b.Sheet({{0, 0, 0}, {0.95f, 0, 0.1f}, {0.65f, -0.28f, 0.04f}, {0, -0.28f, 0}});
        b.Paint(color.Shade(0.88f));
        b.Sheet({{0, -0.28f, 0}, {0.65f, -0.28f, 0.04f}, {0.95f, -0.56f, 0.1f}, {0, -0.56f, 0}});
    });
}

void SkullEmblem(MeshBuilder& b, Vec3 center, float size) {
    const std::vector<Vec2> skull = {{-0.2f, -0.42f}, {-0.22f, -0.2f}, {-0.4f, -0.05f}, {-0.38f, 0.25f},
                                     {-0.18f, 0.42f}, {0.18f, 0.42f},  {0.38f, 0.25f},  {0.4f, -0.05f},
                                     {0.22f, -0.2f},  {0.2f, -0.42f}};
    b.At(center, {}, Vec3(size), [&] {
        b.Paint(kBone).Extrude({}, skull, 0.06f);
        // Eyes and nose are 0.09 deep against the plate's 0.06, so they stand out of its face
        // instead of vanishing inside it.
        b.Paint(kCharcoal).Mirrored([&] { b.Box({0.16f, 0.05f, 0}, {0.19f, 0.2f, 0.09f}); });
        b.Box({0, -0.17f, 0}, {0.07f, 0.1f, 0.09f});
    });
}

void Barrel(MeshBuilder& b, Vec3 base, float radius, float height, Color staves) {
    const float rim = radius * 0.8f;
    b.Paint(staves, 0.06f).Lathe(base, {{rim, 0}, {radius, height * 0.3f}, {radius, height * 0.7f}, {rim, height}}, 7);
    b.Paint(kIronDark);
    // Hoops are slightly wider than the widest part of the staves, so they are not buried in them.
    for (float hoop : {0.24f, 0.68f}) b.Cylinder(base + kUp * height * hoop, radius * 1.03f, height * 0.08f, 7);
    b.Paint(kWoodLight).Disc(base + kUp * (height + 0.01f), rim * 0.82f, 7);
}

void Tent(MeshBuilder& b, Vec3 base, Vec3 size, Color stripe, Color otherStripe) {
    constexpr int kStripes = 5;
    const float half = size.x / 2, eaves = size.y * 0.32f, width = size.z / kStripes, front = -size.z / 2;
    const std::vector<Vec2> gable = {{-half, 0}, {-half * 0.86f, eaves}, {0, size.y}, {half * 0.86f, eaves}, {half, 0}};
    b.At(base, [&] {
        for (int i = 0; i < kStripes; ++i) {
            // Each stripe is a slice centred half a width in: a depth of 2.5 gives slices 0.5 wide
            // centred at -1, -0.5, 0, 0.5 and 1. The odd number gives both ends the same colour.
            b.Paint(i % 2 ? otherStripe : stripe).Extrude({0, 0, front + width * (i + 0.5f)}, gable, width);
        }
        const std::vector<Vec2> door = {{-half * 0.4f, 0}, {0, size.y * 0.62f}, {half * 0.4f, 0}};
        b.Paint(kCharcoal).Extrude({0, 0, front}, door, 0.04f);
        b.Paint(kWoodDark).Tube({0, size.y, front - 0.2f}, {0, size.y, -front + 0.2f}, 0.06f, 0.06f, 4);
        b.Mirrored([&] {
            b.Paint(otherStripe)
                .Tube({half * 0.45f, 0, front - 0.04f}, {0, size.y * 0.66f, front - 0.04f}, 0.11f, 0.04f, 4);
            // Each pole starts on one side above the ridge and ends on the other below it, so the
            // mirrored pair crosses over the door.
            b.Paint(kWoodDark).Tube({0.25f, size.y + 0.3f, front}, {-0.15f, size.y - 0.2f, front}, 0.05f, 0.05f, 4);
        });
    });
}

void Battlements(MeshBuilder& b, Vec3 base, float radius, int count) {
    // An even share of the ring is 2 * pi * radius / count, and a merlon takes 0.55 of it. Radius
    // 2 with 10 merlons gives shares of 1.26 and merlons 0.69 wide, leaving gaps between them.
    const float width = radius * kPi / static_cast<float>(count) * 1.1f;
    b.At(base, [&] { b.Around(count, [&](int) { b.Box({0, 0.16f, radius}, {width, 0.32f, 0.24f}); }); });
}

}  // namespace tide::camp
