/*
 * Adds a blue button that uses one untranslated string as both object name and label, and runs the
 * given action when clicked.
 */
#include "content/scenes/workshop/commands.h"

#include "content/windows/kit/kit.h"

namespace tide {

Button& AddCommand(Object& parent, const std::string& name, const Placement& placement, std::function<void()> action) {
    Button& button = AddButton(parent, name, placement, {.tone = Tone::Blue, .writable = true, .fontSize = 17});
    ButtonText(button).text = name;
    button.onClick.Subscribe(&button, std::move(action));
    return button;
}

}  // namespace tide
