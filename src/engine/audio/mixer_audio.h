#pragma once

#include <filesystem>
#include <memory>

#include "engine/audio/audio_device.h"

namespace tide {

/// Opens the desktop's sound output, to play the WAV files of `clipFolder`. Without one, the device is silent.
/// `driver` names one of SDL's audio drivers, such as "dummy", which mixes in time and then discards the sound; by
/// default the system picks one.
std::unique_ptr<AudioDevice> OpenMixerAudio(std::filesystem::path clipFolder, const char* driver = nullptr);

}  // namespace tide
