/*
 * Lists the fields of a tutorial step for reading and writing. The hint icon passes through as its
 * sprite's name, and is made into a sprite again only on a read.
 */
#include "game/quests/data/ui_tutorial_step.h"

#include "engine/storage/fields.h"

namespace tide {

void UITutorialStep::Describe(Fields& fields) {
    std::string icon = hintIcon.Name();
    fields("stepId", stepId);
    fields("hintLocalizationKey", hintLocalizationKey);
    fields("hintIcon", icon);
    fields("stepType", stepType);
    fields("uiObjectName", uiObjectName);
    fields("uiObjectPath", uiObjectPath);
    fields("windowObjectName", windowObjectName);
    fields("dimOthers", dimOthers);
    fields("showHand", showHand);
    fields("handOffset", handOffset);
    fields("delay", delay);
    if (fields.IsReading()) hintIcon = Sprite(icon);
}

}  // namespace tide
