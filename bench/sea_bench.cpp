/*
 * Times drawn frames of a sea battle in which a simulated thumb steers the ship, its direction
 * worked out anew before each frame.
 */
#include "bench/frame_timing.h"
#include "engine/scene/find.h"
#include "game/core/scenes/scenes_controller.h"
#include "game/sea/ships/ship_controller.h"
#include "tests/support/test_game.h"

namespace tide {
namespace {

/// The largest ship, fully armed, circling between the raiders while all three fire.
void SeaFrame(benchmark::State& state) {
    TestGame game(PreparedSave{.ship = "albatross", .cannons = std::vector<std::string>(6, "SwivelGun")},
                  {.draws = true});
    game->scenesController->GoToBattleShips();
    game.FinishTrip();

    const Vec2 thumb{270, 240};
    game.Device().Send({InputEvent::Kind::PointerDown, thumb});
    const Object& ship = FindFirst<ShipController>()->object();
    MeasureFrames(state, game, [&] {
        const Vec3 inward = Normalized(-Flat(ship.Position()));
        // The sideways part keeps the ship circling the origin and the inward part holds its
        // distance: 16 units out the weight is 16 / 8 - 2 = 0, at 24 it is 1 and pulls in.
        const Vec3 course = Cross(inward, kUp) + inward * (Length(ship.Position()) / 8 - 2);
        game.Device().Send({InputEvent::Kind::PointerMove, thumb + Normalized(Vec2(course.x, course.z)) * 60.0f});
    });
}
BENCHMARK(SeaFrame)->Name("frame/sea")->Apply(AsFrames);

}  // namespace
}  // namespace tide
