#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/routine.h"

namespace tide {

class Renderer;

using Renderers = std::vector<Ref<Renderer>>;

/// Skips those that are gone.
void SetMaterial(const Renderers& renderers, const Material& material);

/// Shows `hit` for a moment and then `normal`: `Start(HitFlash(mesh, hitMaterial, defaultMaterial))`.
Routine HitFlash(Renderers renderers, Material hit = Material::Flash(), Material normal = {}, float seconds = 0.05f);

}  // namespace tide
