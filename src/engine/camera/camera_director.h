#pragma once

#include <vector>

#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"

namespace tide {

/// Points the main camera as the leading virtual camera says, once a frame. Only the engine talks to it.
class CameraDirector {
public:
    std::vector<VirtualCamera*> cameras;

    void Update();
    void Shake(float amplitude, float seconds);

private:
    VirtualCamera* Leader() const;
    Vec3 Tremble(const VirtualCamera& leader);

    Ref<VirtualCamera> leader_;
    Camera blendStart_;
    float blended_ = 1;
    float noisePhase_ = 0;
    float shake_ = 0;
    float shakeFade_ = 0;  ///< Amplitude lost each second.
};

}  // namespace tide
