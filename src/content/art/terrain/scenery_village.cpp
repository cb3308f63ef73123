/*
 * Puts props into the world and builds the things that people have made. PlaceProp is the common
 * way in: it turns a Prop into a child object with a model and, if it has a radius, an obstacle.
 * Lanterns and campfires go through it and then hang lights on the object it returns. Fences and
 * bunting are modelled to length along z for their two end points and laid by PlaceAlong, so their
 * meshes are built for each call instead of being shared by name.
 */
#include "content/art/effects.h"
#include "content/art/terrain/scenery.h"
#include "content/art/village/village_parts.h"
#include "engine/navigation/nav_source.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"

namespace tide {

Object& PlaceProp(Object& parent, const Prop& prop, Vec3 position, float heading, float scale) {
    // The mesh is dereferenced for its name, so it must not be null.
    Object& object = AddModel(parent, prop.mesh->name, prop.mesh, position).object();
    object.SetLocalRotation(Euler(0, heading, 0));
    object.SetLocalScale(scale);
    // A radius of 0 adds no obstacle at all. It is passed on as it stands, without multiplying it
    // by `scale` here.
    if (prop.radius > 0) object.Add<NavObstacle>(prop.radius);
    return object;
}

namespace scenery {
namespace {

using namespace palette;

void AddCrate(MeshBuilder& b, float size) {
    // For size 0.85 the battens are 0.136 thick and their outer faces lie at 0.425, while the
    // panel ends at 0.391. That recess of 0.034 makes the frame stand out. A quarter turn adds one
    // corner post and one top rail, cut short to fit between the posts.
    const float half = size / 2, batten = size * 0.16f;
    b.Paint(kWoodLight).Box({0, half, 0}, Vec3(size * 0.92f));
    b.Paint(kWood).Around(4, [&](int) {
        b.Box({half - batten / 2, half, half - batten / 2}, {batten, size, batten});
        b.Box({0, size - batten / 2, half - batten / 2}, {size - 2 * batten, batten, batten});
    });
}

// The wheel grows from `hub` toward +x, so `hub` is the middle of its inner face. For the opposite
// side, call this inside Mirrored.
void AddWheel(MeshBuilder& b, Vec3 hub, float radius) {
    b.Paint(kWoodDark).Tube(hub, hub + kRight * 0.1f, radius, radius, 8);
    b.Paint(kWoodLight).Tube(hub, hub + kRight * 0.16f, radius * 0.7f, radius * 0.2f, 6);
}

// Returns the light so that a caller can change these defaults, as PlaceCampfire does with the
// flicker.
Light& AddNightLight(Object& parent, Vec3 position, Color color, float range) {
    auto& light = parent.AddChild("Light", position).Add<Light>();
    light.kind = Light::Kind::Point;
    light.color = color;
    light.intensity = 0.6f;
    light.range = range;
    light.halo = 1;
    light.flicker = 0.15f;
    light.nightOnly = true;
    return light;
}

/// A prop that was modelled along z from its origin, laid from one point toward another.
Object& PlaceAlong(Object& parent, MeshPtr mesh, Vec3 from, Vec3 to) {
    // The Prop leaves its radius at 0, so a caller that wants to stop walkers adds its own
    // obstacle. Only the heading is applied: the mesh stays level at the height of `from`, even if
    // `to` is higher or lower.
    return PlaceProp(parent, {std::move(mesh)}, from, Heading(to - from));
}

}  // namespace

Prop Barrel() {
    const auto build = [](MeshBuilder& b) {
        b.Paint(kWood, 0.07f).Lathe({}, {{0.32f, 0}, {0.41f, 0.3f}, {0.41f, 0.6f}, {0.32f, 0.9f}});
        b.Paint(kIronDark).Cylinder({0, 0.22f, 0}, 0.42f, 0.07f).Cylinder({0, 0.61f, 0}, 0.42f, 0.07f);
        b.Paint(kWoodLight).Disc({0, 0.91f, 0}, 0.26f, 8);
    };
    return {SharedMesh("Village barrel", build), 0.35f};
}

Prop Crates() {
    const auto build = [](MeshBuilder& b) {
        AddCrate(b, 0.85f);
        b.At({0.8f, 0, -0.25f}, {0, 25, 0}, [&] { AddCrate(b, 0.58f); });
        b.Paint(kRope).Lathe({-0.15f, 0, -0.72f}, {{0.22f, 0}, {0.3f, 0.22f}, {0.08f, 0.52f}, {0.16f, 0.62f}}, 6);
    };
    return {SharedMesh("Village crates", build), 0.7f};
}

Prop HayBale() {
    const auto build = [](MeshBuilder& b) {
        b.Paint(kThatch, 0.04f).Box({0, 0.28f, 0}, {1.05f, 0.56f, 0.62f}, 0.1f);
        b.Paint(kLeather).Mirrored([&] { b.Box({0.25f, 0.28f, 0}, {0.05f, 0.58f, 0.63f}); });
    };
    return {SharedMesh("Hay bale", build), 0.45f};
}

Prop Signpost() {
    return {SharedMesh("Signpost", [](MeshBuilder& b) {
        const std::vector<Vec2> arrow{{-0.4f, -0.14f}, {0.42f, -0.14f}, {0.62f, 0}, {0.42f, 0.14f}, {-0.4f, 0.14f}};
        b.Paint(kWoodDark).Box({0, 0.8f, 0}, {0.14f, 1.6f, 0.14f});
        b.Paint(kWoodLight).At({0, 1.35f, -0.1f}, {0, 8, 4}, [&] { b.Extrude({}, arrow, 0.07f); });
        // The same arrow turned by 172 degrees points almost opposite to the one above, which is
        // turned by 8.
        b.Paint(kPlaster).At({0, 0.98f, -0.1f}, {0, 172, 5}, [&] { b.Extrude({}, arrow, 0.07f); });
    })};
}

Prop Well() {
    const auto build = [](MeshBuilder& b) {
        // The profile climbs the outside, crosses the rim and goes down the inside to 0.3. The
        // water at 0.42 is above that lower edge, and its radius of 0.62 reaches just into the
        // wall, so no gap shows.
        b.Paint(kStoneLight, 0.08f).Lathe({}, {{0.9f, 0}, {0.86f, 0.62f}, {0.62f, 0.62f}, {0.6f, 0.3f}}, 9);
        b.Paint(kShallows).Disc({0, 0.42f, 0}, 0.62f, 9);
        b.Paint(kWood).Mirrored([&] { b.Box({0.74f, 1.2f, 0}, {0.13f, 1.3f, 0.13f}); });
        b.Tube({-0.9f, 1.35f, 0}, {0.9f, 1.35f, 0}, 0.07f, 0.07f, 5);
        b.Paint(kWoodDark).Lathe({0, 0.8f, 0}, {{0.12f, 0}, {0.16f, 0.24f}}, 6);
        village::Roof(b, {0, 1.8f, 0}, {1.8f, 0.45f, 0.95f}, kRoof);
    };
    return {SharedMesh("Well", build), 0.85f};
}

Prop Bench() {
    const auto build = [](MeshBuilder& b) {
        b.Paint(kWoodLight).Box({0, 0.42f, 0}, {1.4f, 0.09f, 0.44f}).Box({0, 0.78f, 0.22f}, {1.4f, 0.26f, 0.07f});
        b.Paint(kWoodDark).Mirrored([&] {
            b.Box({0.52f, 0.19f, 0}, {0.1f, 0.38f, 0.38f}).Box({0.52f, 0.6f, 0.27f}, {0.1f, 0.66f, 0.06f});
        });
    };
    return {SharedMesh("Bench", build), 0.4f};
}

Prop Cart() {
    const auto build = [](MeshBuilder& b) {
        b.Paint(kWood, 0.05f).TaperedBox({0, 0.4f, 0}, {0.85f, 1.25f}, {1.05f, 1.5f}, 0.42f);
        b.Mirrored([&] {
            AddWheel(b, {0.52f, 0.4f, -0.1f}, 0.42f);
            b.Paint(kWoodLight).Beam({0.36f, 0.5f, 0.6f}, {0.3f, 0.06f, 1.6f}, {0.08f, 0.08f});
        });
        b.Paint(kStone, 0.08f)
            .Lump({0.1f, 0.86f, 0.28f}, Vec3(0.36f), 0.2f, 0)
            .Lump({-0.1f, 0.86f, -0.28f}, Vec3(0.4f), 0.2f, 0);
    };
    return {SharedMesh("Cart", build), 0.7f};
}

Prop VegetableBed() {
    return {SharedMesh("Vegetable bed", [](MeshBuilder& b) {
        b.Paint(kSoil).TaperedBox({}, {2.8f, 1.7f}, {2.6f, 1.5f}, 0.09f);
        for (const float x : {-0.85f, 0.0f, 0.85f}) {
            b.Paint(kLeafLight, 0.1f).Lump({x, 0.22f, 0.38f}, {0.28f, 0.22f, 0.28f}, 0.15f, 0);
            b.Paint(kFire, 0.06f).Sphere({x, 0.26f, -0.34f}, {0.29f, 0.21f, 0.29f}, 6);
            b.Paint(kLeafDark).Cone({x, 0.44f, -0.34f}, 0.06f, 0.16f, 3);
        }
    })};
}

Prop Rowboat() {
    const auto build = [](MeshBuilder& b) {
        // Squeezing round seven-sided shapes to 0.62 by 1.35 makes the long hull. The seats and
        // the oar come after this block so that they keep their own proportions.
        b.At({}, {}, {0.62f, 1, 1.35f}, [&] {
            b.Paint(kFriend).Lathe({}, {{0.6f, 0}, {0.97f, 0.36f}}, 7);
            b.Paint(kPlaster).Lathe({}, {{0.97f, 0.36f}, {1.04f, 0.5f}, {0.86f, 0.5f}, {0.84f, 0.38f}}, 7);
            b.Paint(kWood).Disc({0, 0.39f, 0}, 0.85f, 7);
        });
        b.Paint(kWoodLight).Box({0, 0.46f, 0.35f}, {1, 0.06f, 0.24f}).Box({0, 0.46f, -0.45f}, {0.95f, 0.06f, 0.24f});
        b.Beam({-0.2f, 0.52f, -0.8f}, {0.5f, 0.58f, 1.1f}, {0.09f, 0.05f});
    };
    return {SharedMesh("Rowboat", build), 0.7f};
}

Prop Jetty() {
    return {SharedMesh("Jetty", [](MeshBuilder& b) {
        // Planks lie 0.45 apart and are 0.41 wide, leaving gaps of 0.04. The last is centred at
        // 0.22 + 0.45 * 8 = 3.82 and ends near 4, the promised length; a change to the count or
        // the spacing changes that too.
        for (int plank = 0; plank < 9; ++plank) {
            b.Paint(kWoodLight.Shade(b.Dice().Range(0.88f, 1.02f)));
            b.Box({b.Dice().Range(-0.05f, 0.05f), 0, 0.22f + 0.45f * plank}, {1.8f, 0.12f, 0.41f});
        }
        b.Paint(kWoodDark).Mirrored([&] {
            for (const float z : {1.9f, 3.8f}) b.Cylinder({0.9f, -1.3f, z}, 0.13f, 1.75f, 6);
        });
    })};
}

Object& PlaceLantern(Object& parent, Vec3 position, float heading) {
    // Shared by the mesh and the light, so the glow stays inside the glass. The glass spans 1.44
    // to 1.80, and the cap on it ends at 2.08, just inside the arm, whose underside is at 2.07.
    constexpr Vec3 kGlassMiddle{0.5f, 1.62f, 0};
    const auto build = [&](MeshBuilder& b) {
        b.Paint(kStone).TaperedBox({}, {0.34f, 0.34f}, {0.24f, 0.24f}, 0.22f);
        b.Paint(kWoodDark).Box({0, 1.15f, 0}, {0.13f, 2.2f, 0.13f}).Box({0.25f, 2.12f, 0}, {0.8f, 0.1f, 0.1f});
        b.PaintGlow(kFlame).TaperedBox(kGlassMiddle - kUp * 0.18f, {0.2f, 0.2f}, {0.3f, 0.3f}, 0.36f);
        b.Paint(kIronDark).Cone(kGlassMiddle + kUp * 0.18f, 0.26f, 0.28f, 4);
    };
    Object& lantern = PlaceProp(parent, {SharedMesh("Lantern", build)}, position, heading);
    AddNightLight(lantern, kGlassMiddle, Lerp(kLamp, kFire, 0.45f), 4.6f);
    return lantern;
}

Object& PlaceCampfire(Object& parent, Vec3 position) {
    const auto build = [](MeshBuilder& b) {
        b.Paint(kCharcoal).Disc({0, 0.02f, 0}, 0.5f, 7);
        b.Paint(kStone, 0.08f).Around(7, [&](int) { b.Lump({0, 0.07f, 0.56f}, {0.2f, 0.15f, 0.16f}, 0.2f, 0); });
        b.Paint(kWoodDark).Around(3, [&](int) { b.Tube({0, 0.05f, 0.4f}, {0.05f, 0.36f, 0}, 0.09f, 0.07f, 4); });
    };
    Object& fire = PlaceProp(parent, {SharedMesh("Campfire", build), 0.4f}, position);
    Place(effects::Fire(), {0, 0.2f, 0}, 0, &fire);
    AddNightLight(fire, {0, 0.7f, 0}, kFire, 5.5f).flicker = 0.4f;
    return fire;
}

Object& PlaceFence(Object& parent, Vec3 from, Vec3 to) {
    const float length = Distance(from, to);
    // A length of 4 gives 3 spans and so 4 posts, 1.33 apart. The minimum of 1 keeps the division
    // by `spans` valid for very short fences.
    const int spans = std::max(1, RoundToInt(length / 1.3f));
    MeshBuilder b;
    for (int post = 0; post <= spans; ++post) {
        b.Paint(kWood, 0.05f).TaperedBox({0, 0, length * post / spans}, {0.18f, 0.18f}, {0.14f, 0.14f}, 0.85f);
    }
    for (const float y : {0.32f, 0.64f})
        b.Paint(kWoodLight).Beam({0, y, -0.15f}, {0, y, length + 0.15f}, {0.07f, 0.13f});
    Object& fence = PlaceAlong(parent, b.Build("Fence"), from, to);
    // The fence's origin is its first post, so the obstacle's middle is moved half the length
    // forward.
    fence.Add<NavObstacle>(Vec3(0.1f, 1, length), Vec3(0, 0.5f, length / 2));
    return fence;
}

Object& PlaceBunting(Object& parent, Vec3 from, Vec3 to) {
    constexpr float kHeight = 3.3f, kSag = 0.5f;
    constexpr Color kFlags[] = {kDanger, kGold, kFriend, kCloth};
    const float length = Distance(from, to);
    // Below a length of 0.25 this rounds to 0. The loop over the flags then doesn't run, so `cord`
    // is never called and never divides by zero.
    const int flags = RoundToInt(length / 0.5f);
    // A parabola that is 0 at the poles and deepest midway, where the cord hangs at 3.3 - 0.5 =
    // 2.8. With tips 0.55 below it, no flag hangs lower than 2.25. The parameter is a float so
    // that a tip can sit at flag + 0.5.
    const auto cord = [&](float flag) {
        const float share = flag / flags;
        return Vec3(0, kHeight - 4 * kSag * share * (1 - share), length * share);
    };
    MeshBuilder b;
    for (const float z : {0.0f, length}) b.Paint(kWood).Tube({0, 0, z}, {0, kHeight + 0.15f, z}, 0.08f, 0.055f, 5);
    b.Sway(0.4f, kHeight, kHeight - 1);
    for (int flag = 0; flag < flags; ++flag) {
        b.PaintGlow(kFlags[flag % 4], 0.3f).Sheet({cord(flag), cord(flag + 1), cord(flag + 0.5f) - kUp * 0.55f});
    }
    return PlaceAlong(parent, b.Build("Bunting"), from, to);
}

}  // namespace scenery
}  // namespace tide
