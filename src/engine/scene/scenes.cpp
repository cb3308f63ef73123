/*
 * Keeps the registered scenes and swaps them in stages. Any accepted request becomes the one
 * pending load in the shared state; each call of AdvanceLoad runs one preparation, and when none
 * are left and activation is allowed, it unloads the world and builds the new scene. An immediate
 * load is the same request with its preparations counted as done, so the old scene stays until
 * AdvanceLoad reaches the swap.
 */
#include "engine/scene/scenes.h"

#include <deque>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"

namespace tide {
namespace {

struct SceneState {
    // A deque keeps its elements in place on push_back, so pointers from Find, and `active`,
    // survive later registrations.
    std::deque<Scene> scenes;
    Scene none;
    const Scene* active = &none;
    std::shared_ptr<SceneLoad> load;
    Event<const Scene&> onLoaded;
};

SceneState& State() {
    return Static<SceneState>();
}

}  // namespace

float SceneLoad::Progress() const {
    if (done_) return 1;
    const std::size_t total = State().scenes[buildIndex_].preparations.size();
    // Two of four preparations give 0.45. The equal case also covers a scene without preparations,
    // which would otherwise divide by zero.
    return prepared_ == total ? kReady : kReady * static_cast<float>(prepared_) / static_cast<float>(total);
}

void Scenes::Register(Scene scene) {
    scene.path = "Scenes/" + scene.name;
    scene.buildIndex = static_cast<int>(State().scenes.size());
    State().scenes.push_back(std::move(scene));
}

const Scene* Scenes::Find(std::string_view pathOrName) {
    for (const Scene& scene : State().scenes) {
        if (scene.path == pathOrName || scene.name == pathOrName) return &scene;
    }
    return nullptr;
}

const Scene* Scenes::Find(int buildIndex) {
    const std::deque<Scene>& scenes = State().scenes;
    return buildIndex >= 0 && buildIndex < std::ssize(scenes) ? &scenes[buildIndex] : nullptr;
}

const Scene& Scenes::Active() {
    return *State().active;
}

bool Scenes::Load(std::string_view pathOrName) {
    const std::shared_ptr<SceneLoad> load = LoadInBackground(pathOrName);
    // Preparations only warm caches that building the scene fills anyway.
    if (load) load->prepared_ = Find(load->buildIndex_)->preparations.size();
    return load != nullptr;
}

bool Scenes::Load(int buildIndex) {
    if (const Scene* scene = Find(buildIndex)) return Load(scene->path);
    Log::Error("There is no scene with the build index {}.", buildIndex);
    return false;
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(std::string_view pathOrName) {
    const Scene* scene = Find(pathOrName);
    if (!scene) {
        Log::Error("There is no scene '{}'.", pathOrName);
        return nullptr;
    }
    std::shared_ptr<SceneLoad>& load = State().load;
    // A replaced load counts as done although its scene was not activated, so code polling it does
    // not wait forever.
    if (load) load->done_ = true;
    load = std::make_shared<SceneLoad>();
    load->buildIndex_ = scene->buildIndex;
    return load;
}

Event<const Scene&>& Scenes::OnLoaded() {
    return State().onLoaded;
}

void Scenes::AdvanceLoad() {
    SceneState& state = State();
    if (!state.load) return;
    const Scene& scene = state.scenes[state.load->buildIndex_];
    if (state.load->prepared_ < scene.preparations.size()) {
        scene.preparations[state.load->prepared_++]();
        return;
    }
    if (!state.load->allowActivation) return;

    // The request is cleared before any hook runs, so a load asked for by a hook or listener stays
    // pending for a later call.
    std::exchange(state.load, nullptr)->done_ = true;
    World& world = Static<World>();
    world.Unload();
    state.active = &scene;
    {
        const Wiring wiring;
        scene.build();
    }
    state.onLoaded.Raise(scene);
    world.DestroyDoomed();
}

}  // namespace tide
