#pragma once

// For models that must face the viewer. A world `Canvas` does so by itself.

#include <vector>

#include "engine/scene/component.h"

namespace tide {

/// Gives the object the camera's orientation.
void FaceCamera(Object& object);

/// Keeps its object facing the way that the camera faces.
class LookAtCamera : public Component {
    void OnLateFrame() override { FaceCamera(object()); }
};

using CanvasLook = LookAtCamera;

/// Does the same for every object that is tagged "WorldCanvas" shortly after the scene starts.
class WorldCanvasControllers : public Component {
public:
    std::vector<Ref<Object>> canvases;

private:
    void OnStart() override;
    void OnLateFrame() override;
};

}  // namespace tide
