#pragma once

#include "engine/render/mesh.h"

namespace tide {

/// The raiders' two-master, ten units long, bow toward +z, with its waterline at y = 0.
MeshPtr RaiderShipMesh();
/// A clear spot on its foredeck, for a turret or a captain.
inline constexpr Vec3 kRaiderShipForedeck{0, 1.3f, 3.0f};

}  // namespace tide
