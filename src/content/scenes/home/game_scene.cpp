#include "content/scenes/home/game_scene.h"

#include "content/prefabs/controller/controller.h"
#include "content/prefabs/portals/portals.h"
#include "content/prefabs/story/mission_places.h"
#include "content/prefabs/tutorial/tutorial.h"
#include "content/scenes/home/beach_nodes.h"
#include "content/scenes/home/home_defences.h"
#include "content/scenes/home/home_land.h"
#include "content/scenes/home/home_layout.h"
#include "content/scenes/home/home_village.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/scenes/loading_screen.h"
#include "game/core/scenes/scenes_controller.h"

namespace tide {
namespace {

/// The island is built anew on every return, and then given its saved state by the load chain.
void BuildHomeIsland() {
    const bool launching = !GamePlayController::Find();
    GamePlayController& game = PlaceGameController(LoadChain::OnEveryLoad);
    BuildHomeLand();
    PlaceRaiderLanding(game);
    PlaceBeachNodes();
    PlaceGridAreas();
    PlaceVillage();
    PlaceHomeMissionPoints();
    Place(DungeonPortalPrefab(), home::kDungeonPortal.position);
    Place(TravelPortalPrefab(), home::kTravelPortal.position);
    PlaceTutorialSpots(game);
    // Takes over from the boot scene's window, so that the title fades instead of vanishing.
    if (launching) game.scenesController->loadingScreen->ShowAtOnce(1);
}

}  // namespace

Scene GameScene() {
    return {"GameScene", BuildHomeIsland, {PrepareHomeLand}};
}

}  // namespace tide
