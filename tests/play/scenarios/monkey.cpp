#include "tests/play/monkey/monkey.h"

#include <fmt/core.h>

#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/find.h"
#include "engine/storage/files.h"
#include "game/core/data/tags.h"
#include "game/core/save/save_system.h"
#include "game/quests/data/quest_data.h"
#include "tests/play/monkey/stages.h"
#include "tests/play/scenario.h"
#include "tests/play/skills/questing.h"
#include "tests/play/skills/tidying.h"
#include "tests/play/skills/tutorial.h"
#include "tests/support/holdings.h"

namespace tide {
namespace {

constexpr double kSecondsLoose = 30 * 60;
constexpr int kTaskCount = 35;

void ExpectSoundHoldings(const Autoplayer& player) {
    const std::string fault = FaultInHoldings();
    if (!fault.empty()) throw Stuck("found " + fault);
    player.ExpectNoErrors();
}

/// Walks a little way toward where he lands, or about there; being cut off from it counts as not moving.
void ExpectToMove(Autoplayer& player, Monkey& monkey) {
    const Vec3 start = player.Hero().Position();
    const Vec3 landing = FindWithTag(tags::kStartPos)->Position();
    player.Expect(NavMesh::FindPath(start, landing).status == PathStatus::Complete, "a way to the landing place");
    const Vec3 goal = player.DistanceTo(landing) > 3 ? landing : landing + kForward * 8.0f;
    const auto step = [&] {
        monkey.ComeToItsSenses();
        for (int frame = 0; frame < 10; ++frame) player.StepToward(goal);
    };
    player.KeepOn(
        "the hero to move", [&] { return player.DistanceTo(start) > 2; }, step);
    player.WaitUntil("time to run at its usual pace", [] { return Time::Scale() == 1; });
}

/// Plays the real campaign, from the first launch to the start of one of its tasks or quests.
void PlayCampaignPartWay(Autoplayer& player, RandomSource& random) {
    const int stop = random.Range(0, kTaskCount + static_cast<int>(QuestDatabase::Load().allQuests.size()));
    player.Launch();
    PlayTutorialUntil(player, [stop] { return TutorialTask() < 0 || TutorialTask() >= stop; });
    for (int quest = kTaskCount; quest < stop; ++quest) {
        TidyUp(player);
        if (CurrentQuest()) PlayQuest(player);
    }
}

std::string CurrentGoal() {
    if (TutorialTask() >= 0) return fmt::format("task {}", TutorialTask());
    return CurrentQuest() ? "quest " + CurrentQuest()->questID : "the end";
}

void FinishCurrentGoal(Autoplayer& player) {
    if (const int task = TutorialTask(); task >= 0) {
        PlayTutorialUntil(player, [task] { return TutorialTask() != task; });
    } else if (CurrentQuest()) {
        PlayQuest(player);
    }
}

}  // namespace

// Goes on from the save in the data folder. Without one, the seed picks a point of the campaign or a made-up game.
SCENARIO(monkey) {
    // He may take off or sell all that he wears.
    player.AllowError("ARMOR BASE ITEM IS NULL");
    player.AllowError("NOWEAPON");
    RandomSource random(Variety().Next());
    if (FileExists(SaveSystem::Save_Folder())) {
        player.Launch();
    } else if (random.Chance(0.2f)) {
        WriteStage(random.Range(0, kStageCount));
        player.Launch();
    } else {
        PlayCampaignPartWay(player, random);
    }
    fmt::print("Let loose at {}.\n", CurrentGoal());

    Monkey monkey(player, random.Next());
    for (const double end = player.SecondsPlayed() + kSecondsLoose; player.SecondsPlayed() < end;) {
        monkey.Act();
        ExpectSoundHoldings(player);
    }
    fmt::print("{}.\n", monkey.Summary());
    player.Shot("afterwards");

    monkey.ComeToItsSenses();
    ExpectToMove(player, monkey);
    fmt::print("Finishing {}.\n", CurrentGoal());
    FinishCurrentGoal(player);
    ExpectSoundHoldings(player);
}

}  // namespace tide
