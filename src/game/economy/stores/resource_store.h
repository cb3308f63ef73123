#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace tide {

class Button;
class Slider;
class Text;

/// The resource store's panel: two tabs, and a slider that picks a number of whole batches. It makes no sale.
class ResourceStore : public Component {
public:
    Ref<Object> buyPanel, sellPanel, rangePanel;
    Ref<Button> sellPanelButton, buyPanelButton;
    Ref<Slider> rangeSlider;
    Ref<Text> minSellCount, maxSellCount, currentSellCount, getResourceCount;
    double currentGetCount = 0;  ///< What the chosen batches would yield.

    /// To "Buy" or "Sell".
    void ChangePanel(std::string_view panelName);
    void ShowSellRange(int maximum, int batchSize, int yieldPerBatch);
    /// Snaps the slider to whole batches, and shows what they cost and yield.
    void SetRange();
    static void DisableButton(Object& button);

private:
    void OnCreate() override;

    int sellResourceValue_ = 0;
    int getResourceValue_ = 0;
};

}  // namespace tide
