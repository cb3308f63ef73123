/*
 * Builds the cannon meshes from a small table of proportions and colours. ModelCannon looks the
 * gun up, picks the trunnion height and passes both to the carriage and barrel modellers, so that
 * the parts fit when the barrel is set at that height.
 */
#include <string>

#include "content/art/palette.h"
#include "content/art/ships/ship_models.h"
#include "engine/render/mesh_builder.h"

namespace tide {
namespace {

using namespace palette;

struct Founding {
    std::string name;
    float length, bore;
    Color metal, bands;
    bool onPost = false;
};

Founding FoundingOf(CannonLook look) {
    switch (look) {
        case CannonLook::Iron: return {"Iron", 1.7f, 0.25f, kIronDark, kIron};
        case CannonLook::Swivel: return {"Swivel", 1.6f, 0.16f, kCopper, kGold, true};
        case CannonLook::Heavy: return {"Heavy", 2.0f, 0.34f, kCharcoal, kGold};
    }
    return {};
}

void ModelBarrel(MeshBuilder& b, const Founding& gun) {
    // The trunnions are the origin, with 30% of the length behind them and 70% ahead: Iron runs
    // from -0.51 to 1.19. ModelCannon repeats the 0.7 for the muzzle's reach, so change both
    // together.
    const float breech = -gun.length * 0.3f, muzzle = gun.length * 0.7f;
    b.At({}, {90, 0, 0}, [&] {
        b.Paint(gun.metal).Lathe(
            {}, {{gun.bore * 0.4f, breech - 0.15f}, {gun.bore * 1.2f, breech + 0.1f}, {gun.bore * 0.85f, muzzle}}, 7);
        b.Paint(gun.bands)
            .Cylinder(kUp * (muzzle - 0.2f), gun.bore * 1.15f, 0.2f, 7)
            .Cylinder({}, gun.bore * 1.22f, 0.14f, 7);
        b.Paint(kInk).Disc(kUp * (muzzle + 0.01f), gun.bore * 0.7f, 7);
    });
}

void ModelCarriage(MeshBuilder& b, const Founding& gun, float height) {
    if (gun.onPost) {
        b.Paint(kWoodDark).Cylinder({}, 0.36f, 0.14f, 6).Paint(kIronDark).Cylinder({}, 0.12f, height, 5);
        return;
    }
    // For Iron the track is 0.45, so the bed's foot is 0.405 to each side and hides the wheels'
    // inner ends at 0.39. Its top, at 0.5, stays 0.05 below the trunnions.
    const float track = gun.bore + 0.2f;
    b.Paint(kBrick).TaperedBox({0, 0.1f, -0.1f}, {track * 1.8f, 1}, {track * 1.6f, 0.55f}, height - 0.15f);
    b.Paint(kWoodDark).Mirrored([&] {
        for (const float axle : {-0.42f, 0.25f})
            b.Tube({track - 0.06f, 0.2f, axle}, {track + 0.08f, 0.2f, axle}, 0.2f, 0.2f);
    });
}

}  // namespace

CannonModel ModelCannon(CannonLook look) {
    const Founding gun = FoundingOf(look);
    const float height = gun.onPost ? 0.75f : 0.55f;
    // The lambdas hold the gun and height by reference, so they must run before this function
    // returns.
    return {SharedMesh(gun.name + " carriage", [&](MeshBuilder& b) { ModelCarriage(b, gun, height); }),
            SharedMesh(gun.name + " barrel", [&](MeshBuilder& b) { ModelBarrel(b, gun); }), height, gun.length * 0.7f};
}

MeshPtr CannonballMesh() {
    return SharedMesh("Cannonball", [](MeshBuilder& b) { b.Paint(kCharcoal).Sphere({}, 0.4f, 7); });
}

}  // namespace tide
