#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/math.h"

namespace tide {

/// Bare geometry to collide with or to walk on. Three indices make a triangle, wound either way.
struct TriangleMesh {
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace tide
