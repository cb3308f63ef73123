/*
 * Switches between the buy and sell tabs and turns a slider into a number of whole batches.
 * ShowSellRange stores the batch size and the yield, then sets the slider's limits; SetRange reads
 * those stored values on each slider change and writes the snapped amounts to the labels and to
 * currentGetCount.
 */
#include "game/economy/stores/resource_store.h"

#include <fmt/core.h>

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace tide {
namespace {

void SetUsable(Object& button, bool usable) {
    button.Get<Button>()->interactable = usable;
    for (Graphic* graphic : button.GetAllInChildren<Graphic>()) {
        graphic->color = usable ? kWhite : Color{0.5f, 0.5f, 0.5f, 1};
    }
}

}  // namespace

void ResourceStore::OnCreate() {
    rangeSlider->onValueChanged.Subscribe(this, [this](float) { SetRange(); });
}

void ResourceStore::ChangePanel(std::string_view panelName) {
    if (panelName != "Buy" && panelName != "Sell") return;
    const bool buying = panelName == "Buy";
    buyPanel->SetActive(buying);
    sellPanel->SetActive(!buying);
    DisableButton((buying ? buyPanelButton : sellPanelButton)->object());
    SetUsable((buying ? sellPanelButton : buyPanelButton)->object(), true);
}

void ResourceStore::DisableButton(Object& button) {
    SetUsable(button, false);
}

void ResourceStore::ShowSellRange(int maximum, int batchSize, int yieldPerBatch) {
    // Integer division drops the remainder: 17 in batches of 5 gives 15. A batch size of 0 gives 0
    // rather than a division by zero.
    const int most = batchSize == 0 ? 0 : maximum / batchSize * batchSize;
    sellResourceValue_ = batchSize;
    getResourceValue_ = yieldPerBatch;
    rangePanel->SetActive(true);
    // With 3 in stock and batches of 5, most is 0, and the minimum drops to 0 with it so that it
    // cannot exceed the maximum.
    rangeSlider->SetRange(static_cast<float>(std::min(batchSize, most)), static_cast<float>(most));
    rangeSlider->SetValueSilently(rangeSlider->Max());
    maxSellCount->text = std::to_string(most);
    minSellCount->text = std::to_string(batchSize);
    SetRange();
}

void ResourceStore::SetRange() {
    // In batches of 5 that yield 3, a slider at 12 rounds to 2 batches: it snaps to 10, and the
    // labels read -10 and +6.
    const int batches = sellResourceValue_ == 0 ? 0 : RoundToInt(rangeSlider->Value() / sellResourceValue_);
    rangeSlider->SetValueSilently(static_cast<float>(batches * sellResourceValue_));
    currentSellCount->text = fmt::format("-{}", batches * sellResourceValue_);
    getResourceCount->text = fmt::format("+{}", batches * getResourceValue_);
    currentGetCount = batches * getResourceValue_;
}

}  // namespace tide
