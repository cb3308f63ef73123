/*
 * Decides whether a handler may answer now; one locked canvas group on its object or any ancestor
 * is enough to refuse.
 */
#include "engine/ui/pointer_handler.h"

#include "engine/scene/object.h"
#include "engine/ui/element.h"

namespace tide {

bool PointerHandler::IsUsable() const {
    if (!IsLive() || !interactable) return false;
    for (const Object* holder = &object(); holder; holder = holder->Parent()) {
        if (const CanvasGroup* group = holder->Get<CanvasGroup>(); group && !group->interactable) return false;
    }
    return true;
}

}  // namespace tide
