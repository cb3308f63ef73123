#pragma once

#include "engine/render/mesh.h"

namespace tide {

/// A white mesh with the same outer shape whose faces share their corners, each with the mean of their normals: a few
/// times cheaper to draw, and free of cracks when it is inflated.
///
/// Edges shorter than `tolerance` are closed up, which takes bevels away, and loose pieces too small to matter at
/// that tolerance are dropped.
Mesh Silhouette(const Mesh& mesh, float tolerance);

}  // namespace tide
