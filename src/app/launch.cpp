#include "app/launch.h"

#include <fmt/core.h>

#include "content/scenes/scene_list.h"
#include "engine/scene/scenes.h"

namespace tide {

Status LaunchGame(std::string_view scene) {
    RegisterScenes();
    const Scene* first = scene.empty() ? Scenes::Find(0) : Scenes::Find(scene);
    if (!first) return Failure{fmt::format("there is no scene named \"{}\"", scene)};
    Scenes::Load(first->buildIndex);
    return {};
}

}  // namespace tide
