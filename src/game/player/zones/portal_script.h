#pragma once

#include <vector>

#include "engine/render/particles.h"
#include "engine/scene/component.h"

namespace tide {

class Animator;

/// Marks a zone tagged "Portal", and says where it leads.
class PortalScript : public Component {
public:
    enum class PortalType { ToBase, ToWorld, ToDungeon };

    std::vector<Ref<ParticleEffect>> confetti;
    Ref<Animator> doorAnimator;
    PortalType portalType = PortalType::ToBase;
    Ref<Object> cameraPoint;  ///< Where the camera looks when it shows the portal.
    Ref<Object> enterPoint;   ///< Where to stand to use it.

    void ActivateConfeetti() {
        for (ParticleEffect* effect : confetti) effect->Play();
    }
};

}  // namespace tide
