#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/record.h"

namespace tide {

/// Writes a record's file, and keeps the one that it replaces as its previous version. When that fails, or when the
/// record has outgrown what reading accepts, the old file is kept.
template <class Record>
Status SaveRecord(const Path& path, const Record& record, JsonForm form = JsonForm::Compact) {
    const Result<std::string> text = ToFileJson(record, form);
    if (!text) return Failure{"Cannot write " + path.string() + ": " + text.Error()};
    return WriteFile(path, *text, Kept::Previous);
}

/// Overwrites `record` in place from one file. False, with `record` untouched and the file set aside, when it is
/// damaged. A value that had to be mended is logged as a warning.
template <class Record>
bool ReadRecordFile(const Path& path, Record& record) {
    const Result<std::string> text = ReadFile(path);
    std::vector<std::string> notes;
    const Status status = text ? FromJson(*text, record, &notes) : Failure{text.Error()};
    if (!status) SetAside(path, status.Error());
    for (const std::string& note : notes) Log::Warning("{}: {}", path.string(), note);
    return static_cast<bool>(status);
}

/// Once a damaged file has been set aside: reads its previous version into `record`, and puts it in its place. False,
/// with `record` untouched, when there is no sound one.
template <class Record>
bool RecallPrevious(const Path& path, Record& record) {
    if (!FileExists(PreviousOf(path)) || !ReadRecordFile(PreviousOf(path), record)) return false;
    if (const Status restored = RestorePrevious(path); !restored) Log::Error("{}", restored.Error());
    return true;
}

/// Overwrites `record` in place from its file. A damaged file is logged and set aside, and the version before its
/// latest write is read instead; `fromPrevious`, when given, tells whether it was. Returns false, with `record`
/// untouched, when the file is missing, or damaged with no sound version before it, so that the caller can go on as if
/// it had been missing.
template <class Record>
bool LoadRecord(const Path& path, Record& record, bool* fromPrevious = nullptr) {
    if (!FileExists(path)) return false;
    if (ReadRecordFile(path, record)) return true;
    const bool recalled = RecallPrevious(path, record);
    if (fromPrevious) *fromPrevious = recalled;
    return recalled;
}

}  // namespace tide
