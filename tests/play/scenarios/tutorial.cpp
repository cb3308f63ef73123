/*
 * Plays the tutorial from the launch to its end and checks that the game after it is under way.
 */
#include "tests/play/skills/tutorial.h"

#include "game/core/data/game_data.h"
#include "game/player/data/perks_data.h"
#include "game/quests/chain/quest_manager.h"
#include "tests/play/game.h"
#include "tests/play/scenario.h"

namespace tide {
namespace {

void ExpectQuestsToHaveBegun(Autoplayer& player) {
    // A level above zero shows that the point was granted and also spent.
    player.Expect(Game().perksData->attackStrength.perksLevel > 0, "a perk point was there to spend");
    player.Expect(Game().gameData->waveUnlocked, "the waves have begun");
    player.Expect(Game().questManager->currentQuest, "the first quest has begun");
}

}  // namespace

SCENARIO(tutorial) {
    player.Launch();
    player.Wait(3);
    player.Shot("chapter_one");
    PlayTutorial(player);
    player.Wait(1);
    player.Shot("first_quest");
    ExpectQuestsToHaveBegun(player);
}

}  // namespace tide
