#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/render/bitmap.h"

namespace tide {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Color32 color;
    std::uint8_t bone = 0;  ///< The same on all three corners of a triangle.
    std::uint8_t glow = 0;  ///< 255 shows the colour as it is, whatever the light.
    std::uint8_t sway = 0;  ///< 255 moves a quarter of a unit in the wind.
};

/// Flat-shaded, coloured triangles; see `MeshBuilder`. The front of a triangle is where its corners run clockwise.
struct Mesh {
    std::string name;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds;
};

/// Meshes never change once built.
using MeshPtr = std::shared_ptr<const Mesh>;

class MeshBuilder;

/// The mesh of that name, which `build` models the first time that it is asked for in a run.
MeshPtr SharedMesh(const std::string& name, const std::function<void(MeshBuilder&)>& build);

}  // namespace tide
