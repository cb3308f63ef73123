#pragma once

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace tide {

class Object;

/// How a model poses for an icon or a portrait.
struct PictureView {
    int size = 128;           ///< Pixels each way.
    Vec3 angles{25, 150, 0};  ///< Of the camera; a heading of 180 looks a model that faces forward in the face.
    float zoom = 1;           ///< At 1 the whole model just fits.
    Vec2 focus;               ///< The point in the middle, from (-1, -1) at the model's bottom left to (1, 1).
    Color outline = kClear;   ///< Of a line around the whole.
};

/// A smooth, well-lit picture on a clear background. It is drawn when it is first shown.
TexturePtr PictureOf(MeshPtr mesh, const PictureView& view = {});
/// The same for the renderers in and below `model`, as they stand now; the object may be destroyed afterwards.
TexturePtr PictureOf(Object& model, const PictureView& view = {});

}  // namespace tide
