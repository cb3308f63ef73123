/*
 * Gives the controller the services that the other features lean on: the data records,
 * localization, shared tables and feedbacks, the camera rig and the trips between scenes. Each
 * function fills in fields of `GamePlayController` and, where it needs objects, mostly hangs them
 * below the controller's own, so that they persist with it. The records are static instead, and
 * the localization manager stands on an object of its own.
 */
#include "content/prefabs/controller/core_services.h"

#include "content/art/effects.h"
#include "content/windows/core/loading_window.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/feedback/feedback_player.h"
#include "engine/scene/find.h"
#include "engine/storage/record.h"
#include "game/core/camera/camera_manager.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/all_items_data.h"
#include "game/core/data/game_data.h"
#include "game/core/data/inventory_data.h"
#include "game/core/data/resources_data.h"
#include "game/core/interface/feedbacks_controller.h"
#include "game/core/interface/ui_button_containers.h"
#include "game/core/interface/widgets.h"
#include "game/core/localization/localization_manager.h"
#include "game/core/scenes/loading_screen.h"
#include "game/core/scenes/scenes_controller.h"
#include "game/economy/data/scrolls.h"

namespace tide {
namespace {

// At 45 degrees, a distance of 20 puts the camera about 14.1 above and 14.1 behind the point it
// looks at.
constexpr float kCameraPitch = 45;
constexpr float kCameraDistance = 20;
/// Enough to frame two ships across a portrait screen.
constexpr float kCameraMaxDistance = 110;

// Gives each feedback a child object and a player of its own, and lists it in the table under the
// same name. The player is returned for callers who want to reach it without a lookup.
FeedbackPlayer& AddFeedback(FeedBacks_Controller& table, const std::string& name, std::vector<feedback::Step> steps) {
    FeedbackPlayer& player = table.object().AddChild(name).Add<FeedbackPlayer>();
    player.steps = std::move(steps);
    table.feedBacks.push_back({name, player});
    return player;
}

}  // namespace

// The item table must be loaded first, because the scrolls are filled from it and the loop at the
// end walks it.
void AddRecords(GamePlayController& game) {
    game.allItemsData = &AllItemsData::Load();
    game.inventoryData = &Static<InventoryData>();

    game.scrollsData = &Static<ScrollsData>();
    game.scrollsData->Fill(*game.allItemsData);

    game.gameData = &Static<GameData_Scriptable>();
    // A failure is logged and the start goes on with whatever the record then holds.
    if (const Status status = LoadData("game.json", *game.gameData); !status) Log::Error("{}", status.Error());

    game.resourcesData = &Static<ResourcesData_Scriptable>();
    game.resourcesData->RestoreAllItemsDataReference();
    for (const ItemData_Scriptable& item : game.allItemsData->item) {
        // Gives each item that is not unique an entry of zero, so its amount is defined before
        // anything is earned. The records are static, so building a new controller also clears
        // amounts left from before.
        if (!item.IsUnique()) game.resourcesData->SetResourceAmount(item.itemName, 0);
    }
}

// Can be called before a controller exists, and again afterwards: the first manager found is
// reused, so that `Prepare` runs only for a new one.
LocalizationManager& PlaceLocalization() {
    if (auto* kept = FindFirst<LocalizationManager>()) return *kept;
    LocalizationManager& manager = Object::Create("LocalizationManager").Add<LocalizationManager>();
    manager.Prepare();
    return manager;
}

void AddLocalization(GamePlayController& game) {
    game.localizationManager = PlaceLocalization();
}

void AddSharedTables(GamePlayController& game) {
    game.uIButtonData = game.object().Add<UIButtonContainers>();
    game.uIButtonData->defaultSearchRoot = game.object();

    game.spritesData = game.object().Add<SpritesContainer>();
    game.spritesData->spriteContainer = {{Sprite("Experience"), "Experience"}};
    game.poofEffect = effects::Poof();

    FeedBacks_Controller& table = game.object().AddChild("Feedbacks").Add<FeedBacks_Controller>();
    game.commonFeedbacks = table;
    // Kept in a field as well as in the table, unlike the other feedbacks, which are listed by
    // name only.
    game.cameraShake = AddFeedback(table, "CameraShake", {feedback::CameraShake{}});
    AddFeedback(table, "SlowMotion", {feedback::SlowMotion{}});
    AddFeedback(table, "ClickHaptics", {feedback::Haptic{.strength = 0.3f, .seconds = 0.02f}});
    AddFeedback(table, "HitVibration", {feedback::Haptic{.strength = 0.8f, .seconds = 0.06f}});
}

void AddCameraRig(GamePlayController& game) {
    Object& rig = game.object().AddChild("CameraRig");
    game.transitionGo = rig.AddChild("Transition");

    VirtualCamera& camera = rig.AddChild("VirtualCamera").Add<VirtualCamera>();
    camera.object().SetRotation(Euler(kCameraPitch, 0, 0));
    // Lifts the aim one unit, from the target's origin toward its middle.
    camera.offset = kUp;
    camera.distance = kCameraDistance;
    camera.maxDistance = kCameraMaxDistance;
    game.vCamera = camera;

    VistarigCameraManager& manager = rig.Add<VistarigCameraManager>();
    // The manager gets the same camera that `game.vCamera` holds, so both act on one view.
    manager.gamePlayController = game;
    manager.virtualCamera = camera;
    manager.battleTargetGroup = rig.AddChild("BattleGroup").Add<TargetGroup>();
    game.cameraManager = manager;
}

void AddSceneTrips(GamePlayController& game) {
    game.worldScenes = {"Scenes/EnemyIsland_1", "Scenes/EnemyIsland_2", "Scenes/EnemyIsland_3"};
    game.dungeonScenes = {"Scenes/Dungeon_1"};
    game.seaScenes = {"Scenes/SeaScenes_1"};

    ScenesController& scenes = game.object().Add<ScenesController>();
    scenes.gamePlayController = game;
    // The window is built under the controller's object, which is not destroyed with a scene, so
    // it can stay up while one scene gives way to the next.
    scenes.loadingScreen = AddLoadingWindow(game.object());
    scenes.loadingScreen->gamePlayController = game;
    game.scenesController = scenes;
}

}  // namespace tide
