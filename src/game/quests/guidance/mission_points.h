#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace tide {

/// Knows which object of the loaded scene each of the places that quests point at is.
class MissionPointsRegistry : public Component {
public:
    struct MissionPointEntry {
        std::string pointID;
        std::string sceneObjectName;  ///< Looked for whenever `target` is gone.
        Ref<Object> target{};
        Sprite icon{};  ///< For the pointer, in place of the quest's own.
    };

    std::vector<MissionPointEntry> missionPoints;

    MissionPointEntry* GetPoint(std::string_view pointID);
    void RebindTargets();

private:
    void OnCreate() override { RebindTargets(); }
    void OnEnable() override;
    void OnDisable() override;
};

struct MissionPoint {
    std::string pointID;
    std::string displayName;
    Sprite icon{};
};

/// A catalogue of mission points for whoever writes quests.
struct MissionPointsDatabase {
    std::vector<MissionPoint> points;

    const MissionPoint* GetPoint(std::string_view pointID) const;
    /// Those with `text` in their display name, in any letter case.
    std::vector<MissionPoint> Search(std::string_view text) const;
};

}  // namespace tide
