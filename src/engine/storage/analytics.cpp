/*
 * Appends each event to a file as one line of JSON with the UTC time. Progression calls Initialize
 * first, so the launch line is attempted before the run's first event.
 */
#include "engine/storage/analytics.h"

#include <fstream>
#include <utility>

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/platform/platform.h"
#include "engine/storage/files.h"
#include "engine/storage/record.h"

namespace tide::Analytics {
namespace {

struct Line {
    DateTime time;
    std::string event;
    std::string name;

    void Describe(Fields& fields) {
        fields("time", time);
        fields("event", event);
        fields("name", name);
    }
};

struct State {
    bool initialized = false;
};

void Append(std::string_view event, std::string_view name) {
    const Path path = Platform::Current().DataFolder() / "analytics.jsonl";
    std::ofstream file(path, std::ios::app);
    file << ToJson(Line{DateTime::UtcNow(), std::string(event), std::string(name)}) << std::endl;
    // The flush in std::endl comes before this test, so a failed write shows up here as well as a
    // failed open. The event is then lost, with only a warning.
    if (!file) Log::Warning("Cannot append to {}", path.string());
}

}  // namespace

void Initialize() {
    if (!std::exchange(Static<State>().initialized, true)) Append("Launch", "");
}

void Progression(ProgressionStatus status, std::string_view name) {
    Initialize();
    Append(EnumName(status), name);
}

}  // namespace tide::Analytics
