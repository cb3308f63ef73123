#include <fmt/core.h>

#include "game/core/controller/game_play_controller.h"
#include "game/core/data/game_data.h"
#include "game/core/save/save_system.h"
#include "game/player/progression/experience_controller.h"
#include "game/quests/data/quest_data.h"
#include "game/sea/data/fleet.h"
#include "tests/play/scenario.h"
#include "tests/play/skills/questing.h"
#include "tests/play/skills/sailing.h"
#include "tests/play/skills/tutorial.h"
#include "tests/support/prepared_save.h"

namespace tide {
namespace {

void PlayTheStory(Autoplayer& player) {
    PlayQuests(player, [&player](const QuestData_Scriptable& quest) {
        const int level = GamePlayController::Find()->experienceController->experienceData.currentLevel;
        fmt::print("{:5.1f} min  level {:2}  {}\n", player.SecondsPlayed() / 60, level, quest.questID);
        player.Shot(quest.questID);
    });
    player.Wait(1);
    player.Shot("the_end");
    SailHome(player);

    QuestSaveData saved;
    player.Expect(SaveSystem::Load(save_files::kQuest, saved) && saved.finishedAll, "the chain is saved as finished");
    player.Expect(GamePlayController::Find()->playerShipsData->KnownShips().size() == 3, "a fleet of three");
}

}  // namespace

SCENARIO(campaign) {
    player.Launch();
    PlayTutorial(player);
    PlayTheStory(player);
}

/// The quests alone, from the little that the tutorial leaves a player with.
SCENARIO(quests) {
    PreparedSave{.worn = {"StoneAxe", "StonePickaxe"},
                 .level = 3,
                 .waves = true,
                 .openAreas = {0, 1, 2, 3, 4},
                 .built = {"WorkBench"},
                 .quest = "sawmill"}
        .Write();
    player.Launch();
    PlayTheStory(player);
}

}  // namespace tide
