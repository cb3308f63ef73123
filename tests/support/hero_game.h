#pragma once

#include <string_view>

#include "engine/math/math.h"
#include "game/player/data/perks_data.h"
#include "tests/support/test_game.h"

namespace tide {

class EnemyScript;
class Player;
class PlayerCombat;

/// The game with the hero on the open beach, facing north, for tests that set things down around him.
class HeroGame : public TestGame {
public:
    explicit HeroGame(const PreparedSave& save = {});

    Player& Hero() const;
    PlayerCombat& Combat() const;
    int Count(std::string_view resource) const;
    /// The place at `offset` from where he started.
    Vec3 At(Vec3 offset) const;
    void MoveHeroTo(Vec3 offset);
    void Unlock(Perk perk);
    /// A raider who neither moves nor fights back. It is alive from the next frame on.
    EnemyScript& PlaceDummy(Vec3 offset, float health = 1000);
};

}  // namespace tide
