/*
 * Keeps named integers in memory and mirrors them in a JSON file. Both functions work on one
 * shared list: reads search it, and each write changes it and then saves it whole.
 */
#include "engine/storage/settings.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/platform/platform.h"
#include "engine/storage/record_file.h"

namespace tide::Settings {
namespace {

struct Setting {
    std::string key;
    int value = 0;

    void Describe(Fields& fields) {
        fields("key", key);
        fields("value", value);
    }
};

/// Read from its file on first use.
struct Store {
    // Both members are initialised before this body runs. A failed load leaves the list empty, so
    // reads give their fallback.
    Store() { LoadRecord(path, settings); }

    Path path = Platform::Current().DataFolder() / "settings.json";
    std::vector<Setting> settings;
};

}  // namespace

int GetInt(std::string_view key, int fallback) {
    const auto& settings = Static<Store>().settings;
    const auto setting = std::ranges::find(settings, key, &Setting::key);
    return setting == settings.end() ? fallback : setting->value;
}

void SetInt(std::string_view key, int value) {
    auto& [path, settings] = Static<Store>();
    auto setting = std::ranges::find(settings, key, &Setting::key);
    if (setting == settings.end()) setting = settings.insert(setting, {std::string(key)});
    setting->value = value;
    // After a failed save the new value still holds in memory.
    if (const Status saved = SaveRecord(path, settings); !saved) Log::Error("{}", saved.Error());
}

}  // namespace tide::Settings
