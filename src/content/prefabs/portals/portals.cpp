/*
 * Builds the three portals from shared parts: a frame mesh, a spinning whirl set into it, a point
 * light and a `PortalScript` on a zone before it. `BuildPortal` puts these together for every
 * portal, and the prefab functions add the zone, the obstacle for navigation and any extras.
 * Frames and whirl are modelled apart but use the same `kOpening`, `kMiddle` and `kLean`, so the
 * ring of blocks always closes around the disc. The frame colors are in the mesh, while those of
 * the whirl, the glitter and the light come from `PortalLook`.
 */
#include "content/prefabs/portals/portals.h"

#include <cmath>
#include <string>

#include "content/art/effects.h"
#include "content/art/palette.h"
#include "content/art/places/landmarks.h"
#include "content/prefabs/combat/combat_parts.h"
#include "content/windows/kit/kit.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_source.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "game/player/zones/portal_script.h"

namespace tide {
namespace {

using namespace palette;
using PortalType = PortalScript::PortalType;

constexpr float kOpening = 1.2f;  ///< The radius of the whirl.
// The center of the whirl before leaning. `AroundWhirl` and `BuildPortal` both turn it by `kLean`
// about the root's origin, so a change here moves frame and whirl together.
constexpr Vec3 kMiddle{0, 1.45f, 0};
/// Leaning back turns a portal's face up to the camera.
constexpr float kLean = 14;

/// Arms that wind out from a bright eye, seen from -z.
MeshPtr WhirlMesh(const std::string& name, Color eye, Color arm, Color gap) {
    // The look's name is part of the mesh name, because the colors differ from portal to portal.
    return SharedMesh(name + "Whirl", [=](MeshBuilder& b) {
        constexpr int kSectors = 12, kRings = 4;
        // Ring 0 is the center point and ring 4 lies at `kOpening`. Each ring is turned 0.55
        // radians further than the one inside it, 2.2 in all at the rim, and this twist is what
        // bends straight sectors into winding arms.
        const auto corner = [](int sector, int ring) {
            const float angle = 2 * kPi * static_cast<float>(sector) / kSectors + 0.55f * static_cast<float>(ring);
            return Vec3(std::sin(angle), std::cos(angle), 0) * (kOpening * static_cast<float>(ring) / kRings);
        };
        for (int sector = 0; sector < kSectors; ++sector) {
            // Two sectors of arm alternate with two of gap, so 12 sectors give three arms. The
            // number of sectors must stay a multiple of four, or the pattern breaks where the
            // circle closes. The eye fades outward: ring 1 is a third of the way to the arm's
            // color and ring 3 has reached it.
            const auto color = [&](int ring) {
                return Lerp(eye, sector % 4 < 2 ? arm : gap, static_cast<float>(ring) / (kRings - 1));
            };
            for (int ring = 0; ring < kRings; ++ring) {
                const Color inner = color(ring), outer = color(ring + 1);
                b.Triangle(corner(sector, ring), corner(sector, ring + 1), corner(sector + 1, ring + 1), inner, outer,
                           outer);
                // At the center both inner corners are the same point, so the second triangle of
                // the quad would have no area.
                if (ring == 0) continue;
                b.Triangle(corner(sector, ring), corner(sector + 1, ring + 1), corner(sector + 1, ring), inner, outer,
                           inner);
            }
        }
    });
}

/// Models `block` at even steps around the whirl, with its y axis pointing outward.
void AroundWhirl(MeshBuilder& b, int count, const std::function<void(int index)>& block) {
    b.At({}, {kLean, 0, 0}, [&] {
        for (int index = 0; index < count; ++index) {
            // The turn comes before the step outward, so block 0 sits at the top and each block's
            // own y axis points away from the middle. The blocks' centers lie on a circle of
            // radius 1.38.
            b.At(kMiddle, {0, 0, 360.0f * static_cast<float>(index) / static_cast<float>(count)},
                 [&] { b.At(kUp * (kOpening + 0.18f), [&] { block(index); }); });
        }
    });
}

void ModelStoneRing(MeshBuilder& b) {
    b.Paint(kStoneDark, 0.04f).Box({0, 0.1f, 0.15f}, {3.3f, 0.2f, 1.4f}, 0.06f);
    // Ten blocks at radius 1.38 have about 0.87 of arc each, so a width of 0.92 makes neighbors
    // overlap and leaves no gaps.
    AroundWhirl(b, 10, [&](int index) {
        // Large and small stones alternate, which needs an even count: with an odd one, two large
        // stones would meet at the top.
        const bool isKey = index % 2 == 0;
        b.Paint(isKey ? kStoneLight : kStone, 0.04f)
            .Box({}, {0.92f, isKey ? 0.62f : 0.46f, isKey ? 0.7f : 0.55f}, 0.08f);
        // A large stone is 0.7 deep, so -0.35 is its front face, and the glowing lozenge sticks
        // out by half its thickness.
        if (isKey) b.PaintGlow(kEnergy).At({0, 0, -0.35f}, {0, 0, 45}, [&] { b.Box({}, {0.22f, 0.22f, 0.05f}); });
    });
    b.Mirrored([&] {
        b.At({1.6f, 0, -0.35f}, {}, Vec3(0.65f), [&] { b.Append(*landmarks::Crystals(kEnergy, 0.7f).mesh); });
    });
}

void ModelCaveMouth(MeshBuilder& b) {
    const Color rock = Lerp(kStoneDark, kMagic, 0.12f);
    b.Paint(rock.Shade(0.9f), 0.08f).Lump({0, 0.9f, 1.65f}, {2.1f, 2.2f, 1.15f}, 0.1f);
    AroundWhirl(b, 9, [&](int) { b.Paint(rock, 0.08f).Lump({0, 0.15f, 0.1f}, {0.72f, 0.55f, 0.7f}, 0.15f, 0); });
    // The bone head is modelled in the same leaning space as the ring, whose blocks are centered
    // at a height of 2.83 at the top, so it stays seated on them if `kLean` changes.
    b.At({}, {kLean, 0, 0}, [&] {
        b.Paint(kBone).Box({0, 3, -0.45f}, {0.95f, 0.75f, 0.6f}, 0.18f).Box({0, 2.58f, -0.52f}, {0.55f, 0.24f, 0.36f});
        b.Mirrored([&] {
            b.PaintGlow(kMagic).Box({0.22f, 3, -0.75f}, {0.24f, 0.24f, 0.04f});
            b.Paint(kBone).Hose({{0.4f, 3.15f, -0.4f}, {0.9f, 3.3f, -0.4f}, {1, 3.85f, -0.4f}}, 0.16f, 0.01f, 4);
            b.Tube({0.68f, 2.45f, -0.35f}, {0.6f, 1.85f, -0.35f}, 0.15f, 0, 4);
        });
    });
    b.Mirrored([&] {
        b.At({1.65f, 0, -0.5f}, {}, Vec3(0.6f), [&] { b.Append(*landmarks::Crystals(kMagic, 0.7f).mesh); });
    });
}

void ModelGoldenArch(MeshBuilder& b) {
    b.Paint(kStoneLight, 0.04f).Cylinder({}, 1.5f, 0.06f, 10).Paint(kFriend).Disc({0, 0.07f, 0}, 1.15f, 10);
    AroundWhirl(b, 12, [&](int index) {
        // Every third block is gold. With 12 blocks that puts gold at the top, the bottom and both
        // sides; another count should also be a multiple of three.
        b.Paint(index % 3 == 0 ? kGold : kPlaster, 0.03f).Box({}, {0.78f, index % 3 == 0 ? 0.52f : 0.38f, 0.5f}, 0.07f);
    });
    b.Mirrored([&] { b.Paint(kFriendDark).TaperedBox({1.25f, 0, 0.1f}, {0.8f, 0.9f}, {0.45f, 0.6f}, 0.75f); });
}

// The name serves for the prefab, the frame mesh and the whirl mesh. `frame` is a plain function
// pointer, so it can't be a lambda with captures. `arm` also colors the light and, half mixed with
// white, the glitter.
struct PortalLook {
    std::string name;
    void (*frame)(MeshBuilder&);
    Color eye, arm, gap;
};

// `zone` must already be set up as the place that is entered, since the script is added to it and
// not to the root. The script is returned so that the caller can add to it.
PortalScript& BuildPortal(Object& root, Object& zone, PortalType type, const PortalLook& look) {
    root.Add<MeshRenderer>(SharedMesh(look.name, look.frame));
    Object& door = root.AddChild("Door", Euler(kLean, 0, 0) * kMiddle);
    door.SetLocalRotation(Euler(kLean, 0, 0));
    MeshRenderer& whirl = AddModel(door, "Whirl", WhirlMesh(look.name, look.eye, look.arm, look.gap));
    whirl.material.unlit = true;
    whirl.castsShadow = false;
    Place(effects::Glitter(Lerp(look.arm, kWhite, 0.5f)), {0, 0, -0.5f}, 0, &door).SetLocalScale(1.6f);

    Light& glow = root.AddChild("Glow", {0, 1.2f, -0.8f}).Add<Light>();
    glow.kind = Light::Kind::Point;
    glow.color = look.arm;
    glow.intensity = 0.22f;
    glow.range = 3.2f;

    StateMachine machine;
    // The clip finds the whirl by its child name, so the two names must match. A full turn at
    // linear speed ends as it began, and the loop shows no jump.
    machine.Add("Open", Clip(3).Loop().Rotation("Whirl", {{0, {}}, {3, {0, 0, 360}, Ease::Linear}}));

    PortalScript& portal = zone.Add<PortalScript>();
    portal.portalType = type;
    portal.doorAnimator = door.Add<Animator>(std::move(machine));
    portal.doorAnimator->posesOnDemand = true;
    portal.cameraPoint = root;
    portal.enterPoint = zone;
    return portal;
}

Prefab OutboundPortal(PortalType type, const PortalLook& look, const std::string& icon) {
    // The builder runs later, so it captures copies of the look and the icon; the caller's own may
    // be gone by then.
    return {look.name, [=](Object& root) {
                BuildPortal(root, AddStandingSpot(root, {0, 0, -1.6f}, tags::kPortal, icon), type, look);
                // The obstacle reaches from z = -0.4 to 2, which leaves the standing spot at -1.6
                // free to walk to.
                root.Add<NavObstacle>(Vec3(3.6f, 3, 2.4f), Vec3(0, 1.5f, 0.8f));
            }};
}

}  // namespace

Prefab TravelPortalPrefab() {
    return OutboundPortal(PortalType::ToWorld, {"TravelPortal", ModelStoneRing, kWhite, kEnergy, kFriend}, "map");
}

Prefab DungeonPortalPrefab() {
    const PortalLook look{"DungeonPortal", ModelCaveMouth, kInk.Shade(0.5f), kMagic, kMagic.Shade(0.5f)};
    return OutboundPortal(PortalType::ToDungeon, look, "spider");
}

Prefab HomePortalPrefab() {
    const auto build = [](Object& root) {
        Object& zone = root.AddChild("Zone", {0, 0, -0.6f});
        zone.SetTag(tags::kPortal);
        zone.SetLayer(layers::kZone);
        // The trigger spans z = -0.95 to -0.25 in the root's space, in front of the arch.
        zone.Add<BoxCollider>(Vec3(1, 2, 0.7f), kUp).SetTrigger();
        PortalScript& portal =
            BuildPortal(root, zone, PortalType::ToBase, {"HomePortal", ModelGoldenArch, kWhite, kFlame, kFire});
        // Kept thin and behind the whirl, from z = 0.2 to 0.8, so that it does not cover the
        // trigger that the player has to walk into.
        root.Add<NavObstacle>(Vec3(3.2f, 3, 0.6f), Vec3(0, 1.5f, 0.5f));
        for (float side : {-1.4f, 1.4f}) {
            portal.confetti.emplace_back(effects::Attach(effects::Confetti(), root, {side, 1.5f, -0.5f}))
                ->object()
                .SetLocalScale(1.5f);
        }
        AddIcon(AddBubble(root, "Sign", {0, 3.2f, 0.8f}, {54, 50}), "home", Filling(7));
    };
    return {"HomePortal", build};
}

}  // namespace tide
