#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tide {

class FeedbackPlayer;
struct Building_Scriptable;

/// Makes a building look its level.
class BuildingLooks : public Component {
public:
    Building_Scriptable* buildingData = nullptr;
    /// What each upgrade adds to the model, in order.
    std::vector<Ref<Object>> additions;
    Ref<FeedbackPlayer> upgradeFeedback;

private:
    void OnCreate() override;
    void OnEnable() override { ShowLevel(); }
    void ShowLevel();
};

}  // namespace tide
