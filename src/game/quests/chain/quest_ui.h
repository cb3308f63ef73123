#pragma once

#include "engine/scene/component.h"

namespace tide {

class Image;
class LocalizedText;
class QuestManager;
class Slider;
class Text;
struct QuestData_Scriptable;

/// The panel that shows the active quest.
class QuestUI : public Component {
public:
    Ref<Object> questParent;
    Ref<LocalizedText> questNameText;
    Ref<LocalizedText> questHintText;
    Ref<Text> questQuantity;
    Ref<Slider> progressSlider;
    Ref<Image> questIcon;

    /// Follows the manager's events, for a panel that the manager does not drive itself.
    void BindToManager(QuestManager& manager);
    /// Hides the panel when there is no quest.
    void UpdateUI(const QuestData_Scriptable* quest, int progress, int max);
    void QuestCompleted(const QuestData_Scriptable& quest);
};

}  // namespace tide
