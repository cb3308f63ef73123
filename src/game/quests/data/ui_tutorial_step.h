#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/ui/sprite.h"

namespace tide {

class Fields;

enum class UITutorialStepType {
    HighlightAndClickTarget,
    WaitWindowOpenedByName,
    WaitWindowClosedByName,
    InvokeTessalyEvent,  ///< Waits for nothing: only the step's actions run.
    DelaySeconds,
};

/// One step of a quest that teaches a part of the interface.
struct UITutorialStep {
    using Actions = std::vector<std::function<void()>>;

    std::string stepId;
    std::string hintLocalizationKey;  ///< Empty leaves the previous hint up.
    Sprite hintIcon;
    UITutorialStepType stepType = UITutorialStepType::HighlightAndClickTarget;
    std::string uiObjectName;      ///< May end in an index: "Slot[2]".
    std::string uiObjectPath;      ///< Of its parent.
    std::string windowObjectName;  ///< A name or a path, or several with "|" between them.
    bool dimOthers = true;
    bool showHand = true;
    Vec2 handOffset;  ///< Canvas units.
    float delay = 0;  ///< Seconds of real time.
    Actions onStepStart, onStepComplete;

    /// For designer data, which cannot give the actions.
    void Describe(Fields& fields);
};

}  // namespace tide
