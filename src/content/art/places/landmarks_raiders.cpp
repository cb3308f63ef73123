/*
 * Models the furniture of a raider camp in code: each prop function returns a Prop whose mesh is
 * built by a lambda and asked for by name through SharedMesh. The build lambdas capture nothing,
 * so a name goes with one fixed shape. PlaceBrazier goes further: it puts its object into the
 * scene and hangs a fire and a light on it.
 */
#include "content/art/combat/camp_parts.h"
#include "content/art/effects.h"
#include "content/art/places/landmarks.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/prefab.h"

namespace tide::landmarks {

using namespace palette;

Prop Banner() {
    const auto build = [](MeshBuilder& b) {
        b.Paint(kWoodDark).Tube({}, {0, 2.9f, 0}, 0.08f, 0.06f, 5).Box({0, 2.6f, -0.06f}, {1.15f, 0.09f, 0.09f});
        b.Paint(kBone).Cone({0, 2.9f, 0}, 0.11f, 0.35f, 4);
        // The cloth hangs from 2.55 down to 1.05 at its corners but only to 1.4 in the middle,
        // which cuts the swallowtail. The emblem's z of -0.16 keeps it in front of the cloth at
        // -0.12.
        b.Paint(kEnemy).Extrude({0, 2.55f, -0.12f},
                                {{-0.48f, 0}, {0.48f, 0}, {0.48f, -1.5f}, {0, -1.15f}, {-0.48f, -1.5f}}, 0.04f);
        camp::SkullEmblem(b, {0, 2, -0.16f}, 0.6f);
    };
    return {SharedMesh("RaiderBanner", build)};
}

Prop Totem() {
    const auto build = [](MeshBuilder& b) {
        b.Paint(kStoneDark, 0.08f).Lump({0, 0.1f, 0}, {0.35f, 0.25f, 0.35f}, 0.2f, 0);
        b.Paint(kWood).Tube({}, {0, 1.5f, 0}, 0.09f, 0.07f, 5);
        b.Paint(kEnemy).Cylinder({0, 1.05f, 0}, 0.13f, 0.22f, 5);
        b.Paint(kBone).Box({0, 1.7f, 0}, {0.5f, 0.42f, 0.44f}, 0.1f).Box({0, 1.45f, -0.08f}, {0.3f, 0.16f, 0.26f});
        b.Mirrored([&] {
            // The eyes reach z -0.23, just past the skull's face at -0.22; set any deeper they
            // would sink into the bone.
            b.Paint(kInk).Box({0.12f, 1.72f, -0.21f}, {0.13f, 0.14f, 0.04f});
            b.Paint(kBone).Hose({{0.22f, 1.8f, 0}, {0.48f, 1.9f, 0}, {0.52f, 2.25f, 0}}, 0.09f, 0.01f, 4);
        });
    };
    return {SharedMesh("RaiderTotem", build)};
}

Prop WeaponRack() {
    const auto build = [](MeshBuilder& b) {
        b.Paint(kWoodDark).Box({0, 0.95f, 0}, {1.6f, 0.11f, 0.11f}).Mirrored([&] {
            b.Beam({0.7f, 0, -0.3f}, {0.7f, 1.1f, 0}, {0.11f, 0.11f});
            b.Beam({0.7f, 0, 0.3f}, {0.7f, 1.1f, 0}, {0.11f, 0.11f});
        });
        for (float x : {-0.4f, 0.0f, 0.4f}) {
            // At the rail's height of 0.95 a shaft has leaned to a z of about -0.09, so with its
            // radius of 0.04 it rests against the rail's front at -0.055. The steel tip keeps the
            // same slope.
            b.Paint(kWoodLight).Tube({x, 0, -0.45f}, {x, 1.4f, 0.08f}, 0.04f, 0.04f, 4);
            b.Paint(kSteel).Tube({x, 1.4f, 0.08f}, {x, 1.8f, 0.23f}, 0.1f, 0, 4);
        }
        b.Paint(kEnemy).Tube({0.75f, 0.42f, -0.45f}, {0.75f, 0.45f, -0.37f}, 0.38f, 0.38f, 8);
        b.Paint(kGold).Lump({0.75f, 0.42f, -0.47f}, Vec3(0.1f), 0, 0);
    };
    return {SharedMesh("WeaponRack", build), 0.6f};
}

Prop ShotPile() {
    const auto build = [](MeshBuilder& b) {
        b.Paint(kWood).Box({0, 0.05f, 0}, {1, 0.1f, 1});
        // Neighbouring balls are 0.42 apart with a radius of 0.22, so they just overlap. The top
        // ball's centre is about 0.42 from each of theirs and rests on all four.
        b.Paint(kIronDark).Around(4, [&](int) { b.Sphere({0.21f, 0.3f, 0.21f}, 0.22f, 6); });
        b.Sphere({0, 0.6f, 0}, 0.22f, 6);
    };
    return {SharedMesh("ShotPile", build), 0.3f};
}

Prop Watchtower() {
    const auto build = [](MeshBuilder& b) {
        constexpr float kDeck = 2.4f, kEaves = 3.7f;
        b.Around(4, [&](int) {
            b.Paint(kWoodDark).Beam({0.85f, 0, 0.85f}, {0.65f, kEaves, 0.65f}, {0.17f, 0.17f});
            b.Paint(kWood).Beam({-0.8f, 0.3f, 0.84f}, {0.72f, kDeck - 0.2f, 0.74f}, {0.1f, 0.1f});
            b.Paint(kWoodLight).Box({0, kDeck + 0.3f, 0.85f}, {1.8f, 0.5f, 0.08f});
        });
        b.Paint(kWood).Box({0, kDeck, 0}, {1.9f, 0.14f, 1.9f});
        b.Paint(kEnemy).TaperedBox({0, kEaves, 0}, {2.1f, 2.1f}, {0.1f, 0.1f}, 0.9f);
        // The rail's outer face is at -0.89, so the emblem hangs just clear of it.
        camp::SkullEmblem(b, {0, kDeck + 0.3f, -0.91f}, 0.45f);
        camp::Flag(b, {0, kEaves + 0.8f, 0}, 0.9f, kEnemyDark);
    };
    return {SharedMesh("Watchtower", build), 1};
}

Prop Stakes() {
    const auto build = [](MeshBuilder& b) {
        camp::Stake(b, {}, 0.3f, 2.5f);
        // Five is odd, so tall and short cannot alternate all the way round: two neighbours share
        // a height where the ring closes.
        b.Around(5, [&](int index) {
            b.At({0, 0, 0.42f}, {14, 0, 0}, [&] { camp::Stake(b, {}, 0.21f, index % 2 == 0 ? 1.8f : 1.4f); });
        });
    };
    return {SharedMesh("Stakes", build), 0.7f};
}

Object& PlaceBrazier(Object& parent, Vec3 position, float range) {
    // Shared by the bowl, the embers and the fire, so they move together. Being constexpr, it can
    // be read inside the lambda without a capture.
    constexpr float kRim = 0.95f;
    const auto build = [](MeshBuilder& b) {
        b.Paint(kIronDark).Around(3, [&](int) { b.Beam({0, 0, 0.38f}, {0, 0.7f, 0.12f}, {0.09f, 0.09f}); });
        b.Lathe({0, 0.6f, 0}, {{0.15f, 0}, {0.45f, 0.2f}, {0.5f, kRim - 0.6f}}, 6);
        b.PaintGlow(kFire).Disc({0, kRim + 0.01f, 0}, 0.4f, 6);
    };
    Object& brazier = PlaceProp(parent, {SharedMesh("Brazier", build), 0.3f}, position);
    // The fire and the light are children of the brazier, placed relative to it, and are made anew
    // on each call.
    Place(effects::Fire(), kUp * kRim, 0, &brazier).SetLocalScale(0.75f);
    Light& light = brazier.AddChild("Light", kUp * 1.4f).Add<Light>();
    light.kind = Light::Kind::Point;
    light.color = Lerp(kFire, kLamp, 0.15f);
    light.intensity = 0.55f;
    light.range = range;
    light.flicker = 0.3f;
    return brazier;
}

}  // namespace tide::landmarks
