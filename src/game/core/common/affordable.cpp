#include "game/core/common/affordable.h"

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace tide {

void SetUsable(Button& button, bool usable) {
    button.interactable = usable;
    if (auto* image = button.object().Get<Image>()) image->color.a = EntryOpacity(usable);
}

}  // namespace tide
