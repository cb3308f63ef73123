/*
 * Checks the texts now on screen and describes what is wrong with them, without changing anything.
 * ProofreadScreen walks each visible canvas and asks FaultOf about each text, which names the
 * first fault it meets or returns an empty view for none. Layout is judged before wording, so a
 * text with two faults is reported for its layout alone.
 */
#include "tests/play/tour/proofreading.h"

#include <regex>
#include <string_view>

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_view.h"
#include "engine/ui/text.h"
#include "game/core/localization/localization_manager.h"

namespace tide {
namespace {

// Searches anywhere in the text. "menu.start" matches, while "Well done. Next" does not, because a
// space follows the dot, nor does "3.5", which has no letters.
bool IsKey(const std::string& words) {
    // A key that the workbook lacks is known by its shape.
    static const std::regex kKeyShape(R"([a-z]\w*([._][A-Za-z]\w*)+)");
    return std::regex_search(words, kKeyShape);
}

// Three Latin letters in a row are needed, so under Russian "HP" and "x2" pass but "Iron" is
// caught.
bool IsUntranslated(const std::string& words) {
    static const std::regex kLatinWord("[A-Za-z]{3}");
    const LocalizationManager* manager = LocalizationManager::Instance();
    return manager && manager->CurrentLanguage() == kRussian && std::regex_search(words, kLatinWord);
}

/// The game's title, and the ships' names in a battle, are the same in every language.
bool IsProperName(const Object& label) {
    const std::string& screen = label.GetInParent<Canvas>()->object().Name();
    return (screen == "LoadingScreen" && label.Name().starts_with("Title")) ||
           (screen == "SeaBattle" && label.Name() == "Name");
}

bool LeavesScreen(const CanvasView& view, const LaidOut& node) {
    if (view.IsInWorld() || node.clip) return false;
    const Rect place = view.ToScreen(node.toCanvas.Enclose({{}, node.size}));
    // Allows one unit beyond each edge. Across the width, a text starting at -0.5 passes, one from
    // -40 to 60 is a fault, and one from -200 to -50 counts as waiting outside.
    const Rect screen{Vec2(-1), Input::ScreenSize() + 1.0f};
    // What lies wholly outside is waiting to slide in.
    return !place.Intersection(screen).IsEmpty() && !(screen.Contains(place.min) && screen.Contains(place.max));
}

std::string_view FaultOf(const Text& text, const CanvasView& view, const LaidOut& node) {
    if (!text.Fits()) return "does not fit";
    if (LeavesScreen(view, node)) return "runs off the screen";
    // The Workshop shows names from the code on purpose.
    if (Scenes::Active().name == "Workshop") return {};
    if (IsKey(text.text)) return "is a key";
    if (text.text.find('{') != std::string::npos) return "has an unfilled blank";
    if (IsUntranslated(text.text) && !IsProperName(*node.object)) return "is not translated";
    return {};
}

}  // namespace

std::vector<std::string> ProofreadScreen() {
    std::vector<std::string> faults;
    for (const Canvas* canvas : Canvas::Live()) {
        const CanvasView view(*canvas, CanvasView::Purpose::Drawing);
        if (!view.IsOnScreen()) continue;
        view.Walk([&](const LaidOut& node) {
            const Text* text = node.object->Get<Text>();
            // This return skips only the one node; the walk goes on to the rest.
            if (!text || !text->IsEnabled() || text->text.empty()) return;
            if (const std::string_view fault = FaultOf(*text, view, node); !fault.empty()) {
                faults.push_back(
                    fmt::format("\"{}\" ({}/{}) {}", text->text, canvas->object().Name(), node.object->Name(), fault));
            }
        });
    }
    return faults;
}

}  // namespace tide
