#pragma once

#include "engine/scene/component.h"

namespace tide {

/// Marks a zone tagged "Portal", and says where it leads.
class PortalScript : public Component {
public:
    enum class PortalType { ToBase, ToWorld, ToDungeon };

    PortalType portalType = PortalType::ToBase;
    Ref<Object> cameraPoint;  ///< Where the camera looks when it shows the portal.
};

}  // namespace tide
