#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tide {

struct BuildingsContainer {
    std::string buildingId;
    Ref<Object> buildingGo;
};

/// At start, shows the structures that were bought through the older buy zones.
class ActivateBoughtBuildings : public Component {
public:
    std::vector<BuildingsContainer> buildingsContainers;

private:
    void OnStart() override;
};

}  // namespace tide
