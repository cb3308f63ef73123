#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tide {

class ParticleEffect;
class SoundManager;
class VirtualCamera;

/// The intro's camera work, and the blowing up of its island.
class IntroController : public Component {
public:
    Ref<SoundManager> soundManager;
    Ref<VirtualCamera> vCamera;
    Ref<Object> transitionGo;  ///< What the camera follows while it travels.
    /// The island's parts, and in the same order the hidden explosion of each.
    std::vector<Ref<Object>> islandBases;
    std::vector<Ref<ParticleEffect>> explosions;

    /// Blows up the parts below `maxCount`, down to `minCount`, one after another.
    Routine DestroyIsland(int minCount, int maxCount);
    /// Takes a close look at the target for a while, and stays on it.
    Routine ChangeCameraFollow(Ref<Object> target);
    /// Moves to the target in a second, and stays on it.
    Routine CameraTransfer(Ref<Object> target);
    /// These change the camera's distance rather than its lens.
    Routine FOV_Increase();
    Routine FOV_Decrease();

private:
    void AimCamera(Object* target);
    Routine Zoom(float distance);
};

}  // namespace tide
