/*
 * Checks how goods are made: how long a batch takes, when a machine has to wait, and that units
 * are neither lost nor made twice. Two tests drive a bare processor in an empty engine, where its
 * limits can be set by hand. The others run the whole island, where the hero carries goods by
 * standing on Input and Output pads, and results are read from the stock, the machines' counts or
 * the recorded sounds.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "game/core/sound/sound_manager.h"
#include "game/economy/production/item_generator.h"
#include "game/economy/production/item_processor.h"
#include "tests/game/economy/island_fixture.h"

namespace tide {
namespace {

TEST(Processor, ABatchTakesItsTimePerUnitOrPerBatch) {
    using enum ItemProcessor::TimeMode;
    // Three units at speed 2 take 3 * 2 = 6 seconds when timed per unit, but 2 seconds when timed
    // per batch. The checks fall 0.1 seconds before and after that moment.
    for (const auto& [mode, seconds] : {std::pair(PerUnit, 6.0f), std::pair(PerBatch, 2.0f)}) {
        TestEngine engine;
        ItemProcessor& processor = Object::Create("Mill").Add<ItemProcessor>();
        processor.timeMode = mode;
        processor.processPerCycle = 5;
        processor.processingSpeed = 2;
        processor.AddInput(3);
        engine.RunSeconds(seconds - 0.1f);
        EXPECT_EQ(processor.CurrentOutput(), 0);
        engine.RunSeconds(0.2f);
        EXPECT_EQ(processor.CurrentOutput(), 3);
    }
}

TEST(Processor, WaitsWhileFullOrDisabledAndLosesNothing) {
    TestEngine engine;
    ItemProcessor& processor = Object::Create("Mill").Add<ItemProcessor>();
    processor.maxInput = 10;
    processor.maxOutput = 3;
    EXPECT_EQ(processor.AddInput(8), 8);
    // Eight of ten places are taken, so only two of the five units are accepted.
    EXPECT_EQ(processor.AddInput(5), 2);
    EXPECT_EQ(processor.AddInput(-1) + processor.CollectOutput(1), 0);
    engine.RunSeconds(8);
    // The output holds three at most, so three of the ten units move on and seven wait, however
    // much time is left.
    EXPECT_EQ(processor.CurrentInput(), 7);

    EXPECT_EQ(processor.CollectOutput(2), 2);
    // Switching off and on must neither drop the units in hand nor block the machine for good.
    processor.SetEnabled(false);
    processor.SetEnabled(true);
    engine.RunSeconds(3);
    // Two of the three finished units were taken before, so one is left, and asking for nine
    // yields just that one.
    EXPECT_EQ(processor.CollectOutput(9), 1);
    engine.RunSeconds(8);
    // Three more units have left the input since it held seven, now that the output has room
    // again.
    EXPECT_EQ(processor.CurrentInput(), 4);
}

TEST(Processor, TheHeroFillsItToItsLevelAndTheLastUpgradeCounts) {
    IslandGame game(PreparedSave{.resources = {{"Wood", 100}}}.WithFinishedIsland());
    ItemProcessor& sawmill = game.PartOf<ItemProcessor>("Sawmill");
    game.StandOn("Sawmill", "Input", 3);
    EXPECT_EQ(sawmill.CurrentInput(), 20);
    game.StandOn("Sawmill", "Output", 30);
    // A board comes from one unit of wood, so the sum stays at 100 only if the leftover wood is
    // still owned and no board is missing.
    EXPECT_EQ(game.Stock("Board") + game.Stock("Wood"), 100);

    game.Site("Sawmill").buildingData->buildingLevel = 2;
    // No time runs between the level change and the check, so the new limit must be in force by
    // the time AddInput returns.
    sawmill.AddInput(1);
    EXPECT_EQ(sawmill.maxInput, 60);
}

TEST(Stations, TheMinerFillsUpAndGivesAllThatItMade) {
    IslandGame game(PreparedSave{}.WithFinishedIsland());
    const ItemGenerator& miner = game.PartOf<ItemGenerator>("IronMiner");
    game.RunSeconds(70);
    EXPECT_EQ(miner.createdItemsCount, 12);
    // The first one that he takes makes room for a thirteenth.
    game.StandOn("IronMiner", "Output", 2);
    // Twelve were waiting, and one more was made once there was room.
    EXPECT_EQ(game.Stock("Iron"), 13);
}

TEST(Stations, TheKilnLeavesTheHeroOneLogAndCanBeEmptiedInMidStroke) {
    IslandGame game(PreparedSave{.resources = {{"Wood", 5}}}.WithFinishedIsland());
    // The stay is short, so the hero leaves the input while the kiln still has logs to burn. Four
    // of the five logs go in, and each must come out as one charcoal.
    game.StandOn("Kiln", "Input", 0.6f);
    EXPECT_EQ(game.Stock("Wood"), 1);
    game.StandOn("Kiln", "Output", 16);
    EXPECT_EQ(game.Stock("Charcoal"), 4);
}

TEST(Machines, AreHeardOnlyAtWorkNearbyAndWithTheSoundOn) {
    IslandGame game(PreparedSave{.resources = {{"Wood", 3}, {"Iron", 3}}}.WithFinishedIsland());
    const RecordingAudio& heard = game.Device().GetAudio();
    game.StandOn("Sawmill", "Output", 3);
    // The sawmill has been given no wood yet, so standing beside it must be silent.
    EXPECT_EQ(heard.TimesPlayed("sawing"), 0);
    game.StandOn("IronMiner", "Output", 3);
    game.StandOn("Kiln", "Input", 3);
    game.StandOn("IronPress", "Input", 3);
    game.StandOn("Sawmill", "Input", 3);
    for (const char* sound : {"drilling", "kilnFlare", "pressStroke", "sawing"}) {
        EXPECT_GT(heard.TimesPlayed(sound), 0) << sound;
    }

    // The count is taken before the mill gets new work. It must stay the same both while the hero
    // is away at the harbor and after he returns with the source muted, so one comparison at the
    // end covers both.
    const int cuts = heard.TimesPlayed("sawing");
    game.PartOf<ItemProcessor>("Sawmill").AddInput(20);
    game.StandOn("Harbor", "Pad", 3);
    game->soundManager->soundSource->SetMuted(true);
    game.StandOn("Sawmill", "Input", 3);
    EXPECT_EQ(heard.TimesPlayed("sawing"), cuts);
}

}  // namespace
}  // namespace tide
