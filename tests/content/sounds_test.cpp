/*
 * Compares the baked sound files with the catalogue they belong to, then checks the score player
 * and the names by which the game asks for sounds. Baked turns a file into a wave, which the tests
 * of effects and tunes measure and the last test only checks for samples. The test of scores reads
 * no files: it plays a short score on an instrument that notes down what it is asked for.
 */
#include <cstring>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/prefabs/controller/controller.h"
#include "content/sounds/catalogue.h"
#include "content/sounds/instruments.h"
#include "engine/storage/files.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/all_items_data.h"
#include "game/core/data/item_data.h"
#include "game/core/sound/sound_manager.h"
#include "tests/support/test_engine.h"

namespace tide {
namespace {

using synth::Wave;

/// The first channel of a baked clip; empty when there is no such file.
Wave Baked(std::string_view name, size_t channels) {
    constexpr size_t kHeaderBytes = 44;
    const auto bytes = ReadFile(Platform::AssetFolder() / "sounds" / (std::string(name) + ".wav"), SIZE_MAX);
    Wave wave;
    // Steps over one sample of each channel: with two channels that is 4 bytes, so the first
    // channel is read at 44, 48, 52 and so on. Without a file the loop never starts and the wave
    // stays empty.
    for (size_t at = kHeaderBytes; bytes && at < bytes->size(); at += channels * sizeof(int16_t)) {
        int16_t sample = 0;
        // Copied rather than cast, as the raw bytes need not be aligned for a 16-bit value.
        std::memcpy(&sample, bytes->data() + at, sizeof sample);
        wave.samples.push_back(static_cast<float>(sample) / INT16_MAX);
    }
    return wave;
}

TEST(Sounds, EveryEffectIsBakedAtItsLevelAndEndsWithoutAClick) {
    for (const synth::Effect& effect : synth::AllEffects()) {
        for (const AudioClip& clip : effect.Clips()) {
            const Wave wave = Baked(clip.name, 1);
            // Stops here for a missing file, because front() and back() below need at least one
            // sample.
            ASSERT_FALSE(wave.samples.empty()) << clip.name;
            EXPECT_NEAR(wave.Loudness(0.15f), static_cast<float>(effect.level), 2) << clip.name;
            // Both ends together may reach 0.002 of full scale, about 65 steps of a 16-bit sample.
            EXPECT_LT(std::abs(wave.samples.front()) + std::abs(wave.samples.back()), 0.002f) << clip.name;
        }
    }
}

TEST(Sounds, EveryTuneIsLongAndLoopsWithoutASeam) {
    for (const synth::Tune& tune : synth::AllTunes()) {
        const Wave wave = Baked(tune.name, 2);
        ASSERT_GE(wave.Seconds(), 20) << tune.name;
        // Unlike an effect, a tune may end loud, so long as its first sample picks up close to
        // where the last one leaves off.
        EXPECT_NEAR(wave.samples.back(), wave.samples.front(), 0.03f) << tune.name;
    }
}

TEST(Sounds, ScoresPutTheRightPitchesAtTheRightTimes) {
    // Static so that the instrument can reach it without a capture; it therefore outlives a run
    // and has to be cleared.
    static std::vector<std::pair<int, float>> notes;
    notes.clear();
    const synth::Instrument spy = [](float pitch, float seconds) {
        notes.emplace_back(std::lround(pitch), seconds);
        return Wave(seconds).Add(synth::Clave(0, 0));
    };
    const synth::Score score{
        .beatsPerMinute = 120, .chords = "C C Am", .parts = {{spy, "Bb4 - . F#5 | - 3 ", 0, 0, 4, 1}}};
    EXPECT_EQ(synth::Perform(score).left.Seconds(), 6);
    // At 120 beats a minute, 6 seconds are 12 beats, or 4 for each of the three chords. The first
    // bar's four signs last half a second each, so Bb4 and its dash make 1. The second bar's two
    // last a second each: the dash carries F#5 over the bar line to 0.5 + 1 = 1.5, and the 3
    // sounds for 1.
    EXPECT_EQ(notes, (decltype(notes){{466, 1}, {740, 1.5f}, {262, 1}}));
}

TEST(Sounds, TheGameAsksOnlyForClipsThatExist) {
    TestEngine engine;
    const GamePlayController& game = PlaceGameController();
    EXPECT_FALSE(engine.Logged("There is no sound named"));
    for (const auto& item : game.allItemsData->item) {
        // Holds both ways: a gun has shooting sounds, and an item that is no gun has none.
        EXPECT_EQ(item.gunweapon, !item.shootSounds.empty()) << item.itemName;
        for (const AudioClip& clip : item.shootSounds) EXPECT_FALSE(Baked(clip.name, 1).samples.empty()) << clip.name;
    }
    for (const char* name : {"MainIsland", "EnemyIsland", "Dungeon", "ShipBattles", "EvilShipComing", "Intro"}) {
        game.soundManager->PlayMusic(name);
    }
    EXPECT_FALSE(engine.Logged("Music clip not found"));
}

}  // namespace
}  // namespace tide
