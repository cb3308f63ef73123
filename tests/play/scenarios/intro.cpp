#include <algorithm>

#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "game/core/intro/intro_controller.h"
#include "game/core/intro/space_ship.h"
#include "tests/play/scenario.h"

namespace tide {

// Watches it to the end on a first launch, sees that the next launch goes straight home, and then skips it.
SCENARIO(intro) {
    const auto isHome = [] { return Scenes::Active().name == "GameScene"; };
    const auto watch = [&] {
        player.Wait(1.5f);
        player.Shot("intro");
    };
    player.skipsIntro = false;
    player.Launch();
    player.Expect(Scenes::Active().name == "Intro", "the intro on a first launch");
    const SpaceShip& ship = *FindFirst<SpaceShip>();
    player.KeepOn(
        "the crash", [&] { return ship.destroyed; }, watch);
    player.Expect(std::ranges::none_of(ship.introController->islandBases, &Object::IsActive), "both camps in ruins");
    player.KeepOn("the home island", isHome, watch, 12);
    player.Launch();
    player.Expect(isHome(), "the home island on a later launch");

    player.Launch("Intro");
    player.Wait(5);
    player.Tap("Skip");
    player.WaitUntil("the home island", isHome, 4);
    player.Wait(2);
}

}  // namespace tide
