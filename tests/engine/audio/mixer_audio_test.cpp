/*
 * Plays clips and loops through the real mixer, with SDL writing its output to a file in the test
 * engine's data folder instead of a sound card. Open puts the driver and the file name into the
 * environment before the device is made. HearsSomething then waits for the file to grow and looks
 * for sound in the new part. The tests of missing drivers look at the engine's log instead.
 */
#include "engine/audio/mixer_audio.h"

#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/storage/files.h"
#include "tests/support/test_engine.h"

namespace tide {
namespace {

/// Sends the real mixer's output to a file, by way of the named driver.
class MixerAudioTest : public testing::Test {
protected:
    // The environment belongs to the whole process, so the driver's name would otherwise carry
    // over into later tests.
    ~MixerAudioTest() override { unsetenv("SDL_AUDIODRIVER"); }

    std::unique_ptr<AudioDevice> Open(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        return OpenMixerAudio(Platform::AssetFolder() / "sounds");
    }

    /// Whether anything but silence comes out in the next half second of output.
    bool HearsSomething() {
        // Counted in bytes, as it is compared with file sizes.
        constexpr size_t kHalfSecond = 64'000;
        const size_t start = std::filesystem::file_size(output);
        // Waits for output and not for a set time, so call it only while a disk device is open and
        // writing.
        while (std::filesystem::file_size(output) < start + kHalfSecond)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return ReadFile(output, SIZE_MAX)->find_first_not_of('\0', start) != std::string::npos;
    }

    // Must come before output, whose initialiser asks the engine for its data folder.
    TestEngine engine;
    Path output = engine.DataFolder() / "output.raw";
};

TEST_F(MixerAudioTest, PlaysClipsAndLoopsAtTheirSourcesVolume) {
    const auto device = Open("disk");
    // Volume 0 keeps the loop running unheard, so that SetVolume alone can bring it out further
    // down.
    device->PlayLoop(1, {"Dungeon"}, 0);
    device->PlayOnce(2, {"missing"}, 1);
    EXPECT_FALSE(HearsSomething());
    EXPECT_THAT(engine.Errors(), testing::ElementsAre(testing::HasSubstr("missing")));

    device->PlayOnce(2, {"shipExplosion"}, 1);
    EXPECT_TRUE(HearsSomething());
    device->Stop(2);
    HearsSomething();  // Lets what was already mixed run out.
    EXPECT_FALSE(HearsSomething());
    device->SetVolume(1, 0.5f);
    EXPECT_TRUE(HearsSomething());
}

TEST_F(MixerAudioTest, OpensTheDriverThatItIsGiven) {
    // The driver comes as an argument here, not from the environment. The device lasts only until
    // the end of the statement.
    OpenMixerAudio(Platform::AssetFolder() / "sounds", "dummy")->PlayOnce(1, {"click"}, 1);
    EXPECT_FALSE(engine.Logged("No sound"));
    OpenMixerAudio(Platform::AssetFolder() / "sounds", "no such driver");
    EXPECT_TRUE(engine.Logged("No sound"));
    EXPECT_THAT(engine.Errors(), testing::IsEmpty());
}

TEST_F(MixerAudioTest, IsSilentWithoutADevice) {
    // A driver that fails to open still yields a device that takes calls, and the failure is
    // logged without counting as an error.
    Open("no such driver")->PlayLoop(1, {"Dungeon"}, 1);
    EXPECT_TRUE(engine.Logged("No sound"));
    EXPECT_THAT(engine.Errors(), testing::IsEmpty());
}

TEST_F(MixerAudioTest, LooksForASoundCardWithoutPrinting) {
    setenv("AUDIODEV", "no-such-card", 1);
    testing::internal::CaptureStderr();
    Open("alsa");
    // The marker shows two things at once: opening printed nothing, and stderr works again
    // afterwards.
    std::fputs("heard again", stderr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "heard again");
    unsetenv("AUDIODEV");
}

}  // namespace
}  // namespace tide
