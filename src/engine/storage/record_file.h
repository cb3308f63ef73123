#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/record.h"

namespace tide {

/// Writes a record's file; when that fails, or when the record has outgrown what reading accepts, the old file is
/// kept.
template <class Record>
Status SaveRecord(const Path& path, const Record& record, JsonForm form = JsonForm::Compact) {
    const Result<std::string> text = ToFileJson(record, form);
    if (!text) return Failure{"Cannot write " + path.string() + ": " + text.Error()};
    return WriteFile(path, *text);
}

/// Overwrites `record` in place from its file. Returns false, with `record` untouched, when the file is missing or
/// damaged; a damaged one is logged and set aside, so the caller can go on as if it had been missing. A value that
/// had to be mended is logged as a warning.
template <class Record>
bool LoadRecord(const Path& path, Record& record) {
    if (!FileExists(path)) return false;
    const Result<std::string> text = ReadFile(path);
    std::vector<std::string> notes;
    const Status status = text ? FromJson(*text, record, &notes) : Failure{text.Error()};
    if (!status) SetAside(path, status.Error());
    for (const std::string& note : notes) Log::Warning("{}: {}", path.string(), note);
    return static_cast<bool>(status);
}

}  // namespace tide
