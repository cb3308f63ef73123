/*
 * Fills and arranges small, independent widgets: resource counters, named sprites, a message
 * console and a button list. The counters and the console use their linked objects directly, so
 * those have to be set before the first call.
 */
#include "game/core/interface/widgets.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tide {
namespace {

constexpr Color kShort{1, 0, 0, 1};
constexpr Color kEnough{0, 1, 0, 1};
constexpr float kSortDelay = 0.1f;

}  // namespace

// With 5 required and 3 at hand the text is "3/5" in red; exactly 5 already counts as enough.
void ResourceUIItem::Setup(const Sprite& sprite, int required, int current) {
    icon->sprite = sprite;
    amountText->text = fmt::format("{0}/{1}", current, required);
    amountText->color = current < required ? kShort : kEnough;
}

void ResourceUIItem::Setup(const Sprite& sprite, int current) {
    icon->sprite = sprite;
    amountText->text = fmt::format("+{0}", current);
    amountText->color = kEnough;
}

Sprite SpritesContainer::GetSpriteByName(std::string_view name) const {
    if (const SpritesData* entry = GetSpriteData(name)) return entry->sprite;
    // An empty name gives no sprite without a warning.
    if (!name.empty()) Log::Warning("❌ Спрайт с именем '{}' не найден в SpritesContainer!", name);
    return {};
}

const SpritesData* SpritesContainer::GetSpriteData(std::string_view name) const {
    for (const SpritesData& entry : spriteContainer) {
        if (!name.empty() && entry.spriteName == name) return &entry;
    }
    return nullptr;
}

void VisibleConsole::SetConsoleText(std::string message) {
    // Each message gets a new copy of consoleText, so earlier ones stay until ClearConsole.
    Instantiate(consoleText, *container).GetInChildren<Text>(Among::All)->text = std::move(message);
}

void VisibleConsole::ClearConsole() {
    DestroyChildren(*container);
}

// Works as a toggle: a second call hides the console again.
void VisibleConsole::ShowConsole() {
    console->SetActive(!console->IsActiveSelf());
}

void ButtonSorter::OnEnable() {
    After(kSortDelay, [this] { Sort(); });
}

void ButtonSorter::Sort() {
    if (!buttonContainer) return;
    std::vector<Button*> buttons = buttonContainer->GetAllInChildren<Button>();
    // Usable buttons move to the front and both groups keep their order: with A and C disabled, A
    // B C D becomes B D A C.
    std::stable_partition(buttons.begin(), buttons.end(), [](const Button* button) { return button->interactable; });
    for (int index = 0; Button * button : buttons) button->object().SetSiblingIndex(index++);
}

}  // namespace tide
