#pragma once

#include <string_view>

#include "engine/render/mesh.h"

namespace tide {

/// The hero's whole body in one of the body armors.
MeshPtr HeroMesh(std::string_view armorName);
/// About the head bone.
MeshPtr HelmetMesh();
/// What an armor puts over the chest, about the chest bone.
void ModelBreastplate(MeshBuilder& b, std::string_view armorName);

}  // namespace tide
