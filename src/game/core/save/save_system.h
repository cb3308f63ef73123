#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "engine/storage/record_file.h"
#include "game/core/save/save_files.h"

namespace tide {

struct AllItemsData;
struct InventoryData;
struct Scrolls_Scriptable;

/// Knows the layout of the save folder, and reads or writes one file at a time, whole and at once.
/// A damaged file is logged and set aside, and then counts as missing.
class SaveSystem {
public:
    static Path Save_Folder();
    static Path Save_WeaponFolder() { return Save_Folder() / "Weapons/"; }
    static Path Save_ArmorFolder() { return Save_Folder() / "Armors/"; }
    static Path Save_BuildingsFolder() { return Save_Folder() / "Buildings/"; }
    static Path Save_ScrollsFolder() { return Save_Folder() / "Scrolls/"; }

    /// Creates the folders that are missing.
    static void Initialize();
    /// None, with an error logged, for a name that would lead out of its folder.
    static std::optional<Path> PathOf(const SaveFile& file);

    /// Logs `savedMessage`, if there is one, when the file has been written, and an error when it has not.
    template <class Record>
    static bool Save(const SaveFile& file, const Record& record, std::string_view savedMessage = {}) {
        return Write(file, ToJson(record, file.form), savedMessage);
    }

    /// Overwrites the fields that the file mentions. False, with `record` untouched, when there is no file.
    template <class Record>
    static bool Load(const SaveFile& file, Record& record) {
        const std::optional<Path> path = PathOf(file);
        return path && LoadRecord(*path, record);
    }

    /// As `Load`, but the fields that the file does not mention go back to their defaults.
    template <class Record>
    static bool LoadAsNew(const SaveFile& file, Record& record) {
        Record fresh{};
        if (!Load(file, fresh)) return false;
        record = std::move(fresh);
        return true;
    }

    /// Empty when there is no file.
    static InventoryData LoadInventoryData();
    static bool SaveScrollsData(Scrolls_Scriptable* scroll);
    /// Also links the scroll to its item again.
    static bool TryLoadScroll(Scrolls_Scriptable& scroll, AllItemsData* database);

    /// These return the number of files deleted.
    static int DeleteAllData();
    static int DeleteJsonsIn(const Path& folder);

private:
    static bool Write(const SaveFile& file, std::string_view text, std::string_view savedMessage);
};

}  // namespace tide
