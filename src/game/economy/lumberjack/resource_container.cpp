/*
 * Spawns the container's own worker at the waiting place and links the two. A routine then
 * rebuilds the counter and the pile from the current amount every 0.3 seconds, so code that
 * changes the amount need not redraw them.
 */
#include "game/economy/lumberjack/resource_container.h"

#include <fmt/core.h>

#include "engine/ui/text.h"
#include "game/economy/lumberjack/lumber_jack.h"

namespace tide {

void ResourceContainer::OnStart() {
    Start(ShowAmount());
    collectorScript = Instantiate(resourceCollector, waitingTransform->Position()).GetInChildren<LumberJack>();
    collectorScript->resourceContainer = this;
}

bool ResourceContainer::CanBeCollected() const {
    const bool isKnown = containerType == ResourceType::Wood || containerType == ResourceType::Iron;
    return isKnown && collectedResource > 0 && !collecting;
}

std::string ResourceContainer::AmountText() const {
    return fmt::format("{}/{}", collectedResource, capacity);
}

Routine ResourceContainer::ShowAmount() {
    for (;; co_await WaitSeconds(0.3f)) {
        if (collectedResourceText) collectedResourceText->text = AmountText();
        // Rounds up without dividing: with a capacity of 10, four pieces and 3 collected, pieces 0
        // and 1 show, since 0 and 10 are below 12.
        for (int i = 0; i < std::ssize(pile); ++i)
            pile[i]->SetActive(i * capacity < collectedResource * std::ssize(pile));
    }
}

}  // namespace tide
