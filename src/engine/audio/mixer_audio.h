#pragma once

#include <filesystem>
#include <memory>

#include "engine/audio/audio_device.h"

namespace tide {

/// Opens the desktop's sound output, to play the WAV files of `clipFolder`. Without one, the device is silent.
std::unique_ptr<AudioDevice> OpenMixerAudio(std::filesystem::path clipFolder);

}  // namespace tide
