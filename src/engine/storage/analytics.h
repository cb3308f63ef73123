#pragma once

#include <string_view>

namespace tide {

enum class ProgressionStatus { Start, Complete };

/// Notes the player's progress in "analytics.jsonl" in the data folder, a line an event. Nothing is sent anywhere.
namespace Analytics {

/// Marks the start of a run in the file. Only the first call of a run counts, and the first event makes it too.
void Initialize();

void Progression(ProgressionStatus status, std::string_view name);

}  // namespace Analytics
}  // namespace tide
