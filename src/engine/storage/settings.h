#pragma once

#include <string_view>

/// The settings store: a few named values, kept in "settings.json" in the data folder, apart from the saves.
namespace tide::Settings {

/// `fallback` when the key was never set, or when the store was damaged.
int GetInt(std::string_view key, int fallback = 0);

/// Writes the store at once.
void SetInt(std::string_view key, int value);

}  // namespace tide::Settings
