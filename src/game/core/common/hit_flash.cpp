/*
 * Swaps the material on a set of renderers, waits, and swaps again. The flash ends on the material
 * passed as `normal`, not on the one found before.
 */
#include "game/core/common/hit_flash.h"

#include "engine/render/renderer.h"

namespace tide {

void SetMaterial(const Renderers& renderers, const Material& material) {
    for (Renderer* renderer : renderers) {
        if (renderer) renderer->material = material;
    }
}

// Taken by value, because the routine still needs them after the caller's statement has ended.
Routine HitFlash(Renderers renderers, Material hit, Material normal, float seconds) {
    SetMaterial(renderers, hit);
    co_await WaitSeconds(seconds);
    SetMaterial(renderers, normal);
}

}  // namespace tide
