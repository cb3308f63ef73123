#include "content/scenes/boot/boot_scene.h"

#include "content/windows/core/loading_window.h"
#include "engine/scene/object.h"
#include "engine/ui/slider.h"
#include "game/core/scenes/loading_screen.h"

namespace tide {
namespace {

/// Far enough along that the launch never waits for the bar.
constexpr float kBootProgress = 0.8f;

void BuildBoot() {
    LoadingScreen& window = AddLoadingWindow(Object::Create("Boot"));
    window.sceneType = CurrentScene::LoadingScreen;
    window.ShowAtOnce(kBootProgress);
}

}  // namespace

Scene BootScene() {
    return {"Boot", BuildBoot};
}

}  // namespace tide
