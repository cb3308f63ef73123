/*
 * Fills one price line: the count is written as plain text, the icon is looked up by resource
 * type, and the tint touches the icon alone.
 */
#include "game/player/towers/ui_resource_display.h"

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/data/resource_manager.h"

namespace tide {

void UIResourceDisplay::UpdateResource(ResourceType type, int requiredCount) {
    resourceText->text = std::to_string(requiredCount);
    resourceImage->sprite = ResourceManager::GetResourceSprite(type);
}

void UIResourceDisplay::SetSpriteColor(Color color) {
    resourceImage->color = color;
}

}  // namespace tide
