#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/launch.h"
#include "content/sounds/catalogue.h"
#include "engine/audio/mixer_audio.h"
#include "engine/scene/scenes.h"
#include "engine/storage/settings.h"
#include "tests/support/test_engine.h"

namespace tide {
namespace {

/// A launch on an empty folder, with every frame of the title drawn, up to the first picture of the island. The player
/// has seen the intro before, as whoever has lost the saves of an earlier game.
void Launch(benchmark::State& state) {
    for (auto _ : state) {
        TestEngine engine({.draws = true, .sounds = true});
        Settings::SetInt("IsFirstLaunch", 0);
        if (const Status launched = LaunchGame(); !launched) return state.SkipWithError(launched.Error().c_str());
        while (Scenes::Active().name != "GameScene") {
            engine.RunFrames();
            engine.Draw();
        }
        state.PauseTiming();
        engine.Quit();
        state.ResumeTiming();
    }
}
BENCHMARK(Launch)->Name("launch")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

/// Reading every effect into a mixer that plays on SDL's silent driver, as the game does while it launches. Each clip
/// would cost its share of this in the frame in which it is first heard, were it not read ahead.
void PreloadSounds(benchmark::State& state) {
    const TestEngine engine;
    std::vector<AudioClip> clips;
    for (const synth::Effect& effect : synth::AllEffects())
        std::ranges::copy(effect.Clips(), std::back_inserter(clips));
    std::unique_ptr<AudioDevice> device;
    for (auto _ : state) {
        state.PauseTiming();
        device.reset();  // Closing waits for the mixer's thread.
        device = OpenMixerAudio(Platform::AssetFolder() / "sounds", "dummy");
        state.ResumeTiming();
        for (const AudioClip& clip : clips) device->Preload(clip);
    }
    state.counters["clips"] = static_cast<double>(clips.size());
}
BENCHMARK(PreloadSounds)->Name("sound/preload")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
}  // namespace tide
