/*
 * Builds the one persistent controller, or hands back the one that exists. `PlaceGameController`
 * makes the root object, `AddFeatures` runs each feature's function on it in a fixed order, and at
 * the end the interface is rehearsed if there is a display to draw on.
 */
#include "content/prefabs/controller/controller.h"

#include "content/prefabs/combat/defences.h"
#include "content/prefabs/controller/core_services.h"
#include "content/prefabs/controller/sound.h"
#include "content/prefabs/hero/hero.h"
#include "content/prefabs/sea/fleet.h"
#include "content/prefabs/story/story.h"
#include "content/prefabs/tutorial/tutorial.h"
#include "content/windows/core/controller_panels.h"
#include "content/windows/core/settings_window.h"
#include "content/windows/core/travel_dialogs.h"
#include "content/windows/daily_rewards_window.h"
#include "content/windows/hero/hero_windows.h"
#include "content/windows/hud.h"
#include "content/windows/items/item_windows.h"
#include "content/windows/quests/mission_panel.h"
#include "content/windows/raids/raid_windows.h"
#include "content/windows/village/village_windows.h"
#include "engine/platform/platform.h"
#include "engine/scene/prefab.h"
#include "engine/ui/interface.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/controller/lifetime.h"
#include "game/core/data/tags.h"
#include "game/core/save/save_controller.h"

namespace tide {
namespace {

/// Each feature adds children to the controller's object, and fills in its fields. Later ones may use earlier ones.
void AddFeatures(GamePlayController& game) {
    // The records come first: they need nothing from the other features, and fill in data that
    // those may read.
    AddRecords(game);
    AddLocalization(game);
    AddSharedTables(game);
    AddSound(game);
    AddHud(game);
    AddHero(game);

    AddCameraRig(game);
    AddSceneTrips(game);
    AddFleet(game);
    AddControllerPanels(game);
    AddMissionPointer(game);
    AddDefences(game);
    AddVillageStores(game);
    AddHeroHud(game);
    AddInventory(game);
    AddCraftWindow(game);
    AddScrollAnnouncement(game);
    AddTradeWindow(game);
    AddPerksWindow(game);
    AddSkillCardsWindow(game);
    AddSettingsWindow(game);
    AddTravelDialogs(game);
    AddRaidWindows(game);
    AddDailyRewards(game);
    AddTutorial(game);
    AddStory(game);
}

}  // namespace

GamePlayController& PlaceGameController(LoadChain chain) {
    const Wiring wiring;
    // Looked up before anything is created, so that it can only be a controller from an earlier
    // call.
    GamePlayController* kept = GamePlayController::Find();
    if (kept && chain == LoadChain::AtFirstStart) return *kept;
    Object& root = Object::Create("GPC");
    root.SetTag(tags::kGPC);
    root.Add<DontDestroy>();
    SaveController& saves = root.Add<SaveController>();
    // The short-lived copy ends here, with a `SaveController` but no second `GamePlayController`.
    // The kept controller and its `saveController` field are not touched.
    if (kept) return *kept;

    GamePlayController& game = root.Add<GamePlayController>();
    game.saveController = saves;
    AddFeatures(game);
    if (Platform::Current().GetDisplay().CanDraw()) {
        // The entries serve the rehearsal, so they are cleared only after it: the spent ones are
        // destroyed, the others switched off. Without a display none are made.
        const RehearsalEntries entries = AddRehearsalEntries(game);
        Interface::Rehearse(root);
        for (const Ref<Object>& entry : entries.spent) Destroy(*entry);
        for (const Ref<Object>& entry : entries.kept) entry->SetActive(false);
    }
    return game;
}

}  // namespace tide
