/*
 * Turns the scene's lights into what the passes draw with. A point light that is submitted adds a
 * lamp, a pool on the ground and perhaps a halo to the draw list, while directional lights are
 * gathered by `Lighting::OfScene` into one sun. `Submit` reads the night and ground height from
 * the list's lighting, so that must be filled in before lights are submitted.
 */
#include "engine/render/light.h"

#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/render/stock_meshes.h"
#include "engine/scene/find.h"

namespace tide {
namespace {

void AddPool(DrawList& list, Vec3 position, float range, Color light) {
    constexpr float kLift = 0.13f;
    const float ground = list.lighting.groundHeight;
    // The circle in which the sphere of light cuts the ground: a range of 5 at a height of 3 gives
    // a radius of 4. A lamp higher than its range gets 0, and its pool shrinks to a point.
    const float radius = std::sqrt(std::max(0.0f, Square(range) - Square(position.y - ground)));
    const Mat4 matrix = Compose(Flat(position) + kUp * (ground + kLift), Euler(90, 0, 0), Vec3(2 * radius));

    // A pool scales what is already there, so it gives its light as a share of the ground's.
    const Color present = list.lighting.OnOpenGround();
    // Light of 0.25 on a base of 0.5 is a share of 0.5. Where the light outshines the ground, the
    // divisor follows the light instead: 0.49 on 0.2 gives 0.49 / 0.5 = 0.98. So the share stays
    // below 1, and a black ground does not divide by zero.
    const auto share = [](float added, float base) { return added / std::max(base, added + 0.01f); };
    const Color gain{share(light.r, present.r), share(light.g, present.g), share(light.b, present.b)};
    list.lightPools.push_back({StockMeshes::Get().glow, matrix, Material::Glow(gain)});
    // That alone could not warm what has no red in it.
    list.Add({StockMeshes::Get().glow, matrix, Material::Glow(light.WithAlpha(0.22f))});
}

}  // namespace

void Light::Submit(DrawList& list) {
    if (kind != Kind::Point) return;
    const Vec3 position = object().Position();
    float strength = intensity * (nightOnly ? list.lighting.night : 1);
    // Tested before the flicker, so that a dim lamp does not drop in and out of the list as it
    // wavers.
    if (strength < 0.01f || !list.Sees(position, range)) return;
    // For noise between 0 and 1, a flicker of 0.2 scales the strength by 0.8 to 1.2. The position
    // shifts the noise, so lamps waver in step only where their x + z agree.
    strength *= 1 + flicker * (2 * PerlinNoise(Time::Now() * 7, position.x + position.z) - 1);

    const Color light = color.Shade(strength);
    list.lighting.lamps.push_back({position, range, light});
    AddPool(list, position, range, light);
    if (halo > 0) {
        const Camera& camera = list.GetCamera();
        // Moved by its own radius towards the eye, the glow stands in front of a lamp model
        // smaller than itself, which then cannot cut through it.
        const Vec3 inFront = MoveTowards(position, camera.position, halo);
        list.Add({StockMeshes::Get().glow, Compose(inFront, camera.rotation, Vec3(2 * halo)),
                  Material::Glow(light.WithAlpha(0.9f))});
    }
}

Atmosphere* Atmosphere::Current() {
    for (Atmosphere* atmosphere : FindAll<Atmosphere>()) {
        if (atmosphere->IsLive()) return atmosphere;
    }
    return nullptr;
}

Lighting Lighting::OfScene() {
    Lighting lighting;
    if (const Atmosphere* air = Atmosphere::Current()) {
        lighting.ambientColor = air->ambientColor;
        lighting.fogColor = air->fogColor;
        lighting.fogStart = air->fogStart;
        lighting.fogEnd = air->fogEnd;
        lighting.groundHeight = air->groundHeight;
        lighting.night = air->night;
    }

    bool hasSun = false;
    Vec3 direction;
    Color color = kBlack;
    for (const Light* light : FindAll<Light>()) {
        if (light->kind != Light::Kind::Directional || !light->IsLive()) continue;
        hasSun = true;
        // The lean is added before normalising, so that only the intensity weighs one light
        // against another. Intensities of 3 along x and 1 along z sum to (3, 0, 1), a sun much
        // nearer to x.
        direction += Normalized(light->object().Forward() + light->lean) * light->intensity;
        color = color + light->color * light->intensity;
    }
    // With no live directional light, the sun that `Lighting` starts with stays.
    if (hasSun) {
        lighting.sunDirection = Normalized(direction);
        lighting.sunColor = color;
    }
    return lighting;
}

}  // namespace tide
