#pragma once

namespace tide::synth {

inline constexpr int kSampleRate = 32'000;

}  // namespace tide::synth
