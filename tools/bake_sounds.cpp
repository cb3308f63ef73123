// Synthesises every sound and tune of the game into a folder of WAV files.

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "content/sounds/catalogue.h"

namespace {

using namespace tide::synth;

// Lowest byte first: 0x1234 with a width of 2 becomes 34 12. Bytes beyond the width are dropped.
void AppendLittleEndian(std::string& bytes, size_t value, int width) {
    for (int byte = 0; byte < width; ++byte) bytes += static_cast<char>(value >> (8 * byte));
}

/// 16-bit PCM.
std::string EncodeWav(const std::vector<Wave>& channels) {
    // The 36 bytes are "WAVE" (4), the format chunk with its heading (8 + 16) and the heading of
    // the data chunk (8).
    constexpr size_t kSampleBytes = 2, kFormatBytes = 16, kHeaderBytesAfterSize = 36, kUncompressed = 1;
    // The first channel sets the length, so there must be at least one and the others must be no
    // shorter.
    const size_t frames = channels.front().samples.size(), frameBytes = channels.size() * kSampleBytes;

    std::string bytes = "RIFF";
    // Leaves out the 8 bytes up to and including this field: 100 stereo frames hold 400 bytes of
    // data, so 436 is written for a file of 444.
    AppendLittleEndian(bytes, kHeaderBytesAfterSize + frames * frameBytes, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, kFormatBytes, 4);
    AppendLittleEndian(bytes, kUncompressed, 2);
    AppendLittleEndian(bytes, channels.size(), 2);
    AppendLittleEndian(bytes, kSampleRate, 4);
    AppendLittleEndian(bytes, kSampleRate * frameBytes, 4);
    AppendLittleEndian(bytes, frameBytes, 2);
    AppendLittleEndian(bytes, 8 * kSampleBytes, 2);
    bytes += "data";
    AppendLittleEndian(bytes, frames * frameBytes, 4);
    // Channels are interleaved, so a stereo file goes left, right, left, right.
    for (size_t frame = 0; frame < frames; ++frame) {
        for (const Wave& channel : channels) {
            // Samples must lie between -1 and 1, which map to -32767 and 32767. The cast keeps the
            // two's complement bits of negative values.
            AppendLittleEndian(bytes, static_cast<uint16_t>(std::lrint(channel.samples[frame] * INT16_MAX)),
                               kSampleBytes);
        }
    }
    return bytes;
}

bool Save(const std::filesystem::path& folder, std::string_view name, const std::vector<Wave>& channels) {
    const std::filesystem::path path = folder / (std::string(name) + ".wav");
    // Flushing first brings out write errors that buffering would hide; a file that could not be
    // opened fails here too, for instance when the folder does not exist.
    const bool saved = (std::ofstream(path, std::ios::binary) << EncodeWav(channels)).flush().good();
    if (!saved) std::cerr << path.string() << ": error: cannot be written\n";
    return saved;
}

}  // namespace

// Returns 2 for wrong usage, 1 at the first file that cannot be written, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: bake_sounds FOLDER\n";
        return 2;
    }
    for (const Effect& effect : AllEffects()) {
        size_t variant = 0;
        for (const tide::AudioClip& clip : effect.Clips()) {
            // Clips and variants are paired by position: the first clip gets variant 0, the next
            // variant 1.
            if (!Save(argv[1], clip.name, {effect.Render(variant++)})) return 1;
        }
    }
    for (const Tune& tune : AllTunes()) {
        const Stereo music = tune.Render();
        if (!Save(argv[1], tune.name, {music.left, music.right})) return 1;
    }
}
