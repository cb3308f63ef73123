#include "content/scenes/scene_list.h"

#include "content/scenes/boot/boot_scene.h"
#include "content/scenes/dungeon/dungeon_scene.h"
#include "content/scenes/home/game_scene.h"
#include "content/scenes/intro/intro_scene.h"
#include "content/scenes/raids/raid_island.h"
#include "content/scenes/sea/sea_scene.h"
#include "content/scenes/workshop/workshop_scene.h"
#include "engine/scene/scenes.h"

namespace tide {

void RegisterScenes() {
    // The loading window knows the home island as build index 1, and the intro as 2.
    Scenes::Register(BootScene());
    Scenes::Register(GameScene());
    Scenes::Register(IntroScene());
    for (const Scene& scene : {JungleIslandScene(), DesertIslandScene(), AshIslandScene()}) Scenes::Register(scene);
    Scenes::Register(DungeonScene());
    Scenes::Register(SeaScene());
    Scenes::Register(WorkshopScene());
}

}  // namespace tide
