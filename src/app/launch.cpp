/*
 * Turns what was asked for at the start into a running scene or a readable failure: one half
 * checks the data and picks the scene, the other reads a window size.
 */
#include "app/launch.h"

#include <charconv>

#include <fmt/core.h>

#include "content/prefabs/controller/designer_data.h"
#include "content/scenes/scene_list.h"
#include "engine/scene/scenes.h"

namespace tide {
namespace {

constexpr int kShortestSide = 240;
constexpr int kLongestSide = 8192;

// The whole text must be a number, so "540px" fails on its rest and an empty text on having no
// digits. `side` may be written even on failure, so use it only after true.
bool ParseSide(std::string_view text, int& side) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    return error == std::errc() && end == text.end() && side >= kShortestSide && side <= kLongestSide;
}

}  // namespace

Status LaunchGame(std::string_view scene) {
    // Scenes are built on the data, and would be built wrong or not at all.
    if (const Status data = ReadDesignerData(); !data) {
        return Failure{fmt::format("cannot start on faulty designer data: {}", data.Error())};
    }
    // Registration comes before the lookups below, which search the registered scenes.
    RegisterScenes();
    const Scene* first = scene.empty() ? Scenes::Find(0) : Scenes::Find(scene);
    if (!first) return Failure{fmt::format("there is no scene named \"{}\"", scene)};
    Scenes::Load(first->buildIndex);
    return {};
}

Result<glm::ivec2> ParseScreenSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    glm::ivec2 size;
    // The split is at the first x, so "540x960x2" fails because "960x2" is not wholly a number.
    if (cross != text.npos && ParseSide(text.substr(0, cross), size.x) && ParseSide(text.substr(cross + 1), size.y)) {
        return size;
    }
    return Failure{fmt::format("\"{}\" is not a size such as 540x960, with sides from {} to {}", text, kShortestSide,
                               kLongestSide)};
}

}  // namespace tide
