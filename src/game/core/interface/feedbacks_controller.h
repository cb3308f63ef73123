#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace tide {

class FeedbackPlayer;

struct FeedBackContainer {
    std::string feeedBackName;
    Ref<FeedbackPlayer> feedBack;
};

/// Feedback sequences by name. The controller's has "CameraShake", "SlowMotion", "ClickHaptics" and "HitVibration".
class FeedBacks_Controller : public Component {
public:
    std::vector<FeedBackContainer> feedBacks;

    FeedbackPlayer* GetFeedBack(std::string_view name) const;
    /// Both do nothing when there is no such sequence.
    void PlaySelectedFeedBack(FeedbackPlayer* player) const;
    void Play(std::string_view name) const { PlaySelectedFeedBack(GetFeedBack(name)); }
};

}  // namespace tide
