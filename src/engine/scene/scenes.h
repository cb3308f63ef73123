#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace tide {

/// A scene that can be loaded.
struct Scene {
    std::string name;
    /// Creates the scene's objects, inside a `Wiring` scope.
    std::function<void()> build;
    /// Slow work that needs no objects, such as filling a mesh cache. A background load does one piece a frame.
    std::vector<std::function<void()>> preparations{};
    /// Filled in by `Scenes::Register`; the path is "Scenes/" and the name.
    std::string path{};
    int buildIndex = -1;
};

/// A load in progress.
class SceneLoad {
public:
    /// Where `Progress` rests while activation is held back.
    static constexpr float kReady = 0.9f;

    bool allowActivation = true;

    float Progress() const;
    bool IsDone() const { return done_; }

private:
    friend class Scenes;

    int buildIndex_ = 0;
    std::size_t prepared_ = 0;
    bool done_ = false;
};

/// The list of scenes, and the one that is loaded. Scenes change between frames; a later request replaces
/// one that has not been activated yet.
class Scenes {
public:
    /// The first scene registered has build index 0.
    static void Register(Scene scene);
    /// By path or by name; null when there is no such scene.
    static const Scene* Find(std::string_view pathOrName);
    static const Scene* Find(int buildIndex);
    /// Nameless until the first load.
    static const Scene& Active();

    /// Replaces the scene before the next frame. Logs an error and answers false for an unknown scene.
    static bool Load(std::string_view pathOrName);
    static bool Load(int buildIndex);
    /// Prepares the scene over the next frames. Logs an error and answers null for an unknown scene.
    static std::shared_ptr<SceneLoad> LoadInBackground(std::string_view pathOrName);

    /// Raised after the new scene's `OnCreate` and before its `OnStart`.
    static Event<const Scene&>& OnLoaded();

private:
    friend class Engine;
    static void AdvanceLoad();
};

}  // namespace tide
