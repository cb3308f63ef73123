#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/event.h"
#include "engine/storage/record_file.h"
#include "game/core/save/save_files.h"

namespace tide {

class ResourcesData_Scriptable;
struct AllItemsData;
struct ArmorData;
struct ArmyData;
struct BoughtBuildings;
struct BridgesData;
struct Building_Scriptable;
struct ExperienceData;
struct GameData_Scriptable;
struct GridsCollection;
struct InventoryData;
struct Perks_Scriptable;
struct PlayerShipsData;
struct PlayerStats_Scriptable;
struct QuestSaveData;
struct Scrolls_Scriptable;
struct WaveData;

/// Knows the layout of the save folder, and reads or writes one file at a time, whole and at once.
/// Each write keeps the file that it replaces as its previous version. A damaged file is logged and set aside, and its
/// previous version read instead; without a sound one, it counts as missing.
///
/// A write that fails keeps its text, which is read in the file's place and written again, in the order of the
/// writes, before the next write that is asked for; so a return home does not undo what the disk would not take.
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
        return Write(file, ToFileJson(record, file.form), savedMessage);
    }

    /// Overwrites the fields that the file mentions. False, with `record` untouched, when there is no file.
    /// `fromPrevious`, when given, tells whether the version before the file's latest write was read in its place.
    template <class Record>
    static bool Load(const SaveFile& file, Record& record, bool* fromPrevious = nullptr) {
        const std::optional<Path> path = PathOf(file);
        if (!path) return false;
        if (const std::string* unsaved = UnsavedText(*path)) return static_cast<bool>(FromJson(*unsaved, record));
        return LoadRecord(*path, record, fromPrevious);
    }

    /// As `Load`, but the fields that the file does not mention go back to their defaults.
    template <class Record>
    static bool LoadAsNew(const SaveFile& file, Record& record) {
        Record fresh{};
        if (!Load(file, fresh)) return false;
        record = std::move(fresh);
        return true;
    }

    // Each record's own file. A reader answers false, and leaves the record alone, when there is none.
    static bool SaveGridsData(const GridsCollection& grids);
    static bool LoadGridsData(GridsCollection& grids);
    static bool SaveResources(const ResourcesData_Scriptable& resources);
    static bool LoadResources(ResourcesData_Scriptable& resources);
    static bool SaveExperience(const ExperienceData& experience);
    static bool LoadExperience(ExperienceData& experience);
    static bool SavePlayerStats(const PlayerStats_Scriptable& stats);
    static bool LoadPlayerStats(PlayerStats_Scriptable& stats);
    static bool SaveGameData(const GameData_Scriptable& gameData);
    static bool LoadGameData(GameData_Scriptable& gameData);
    static bool SavePerksData(const Perks_Scriptable& perks);
    static bool LoadPerksData(Perks_Scriptable& perks);
    static bool SaveArmyData(const ArmyData& army);
    static bool LoadArmyData(ArmyData& army);
    static bool SaveSpentMaterial(const BoughtBuildings& bought);
    static bool LoadSpentMaterial(BoughtBuildings& bought);
    static bool SaveWaveData(const WaveData& waves);
    static bool LoadWaveData(WaveData& waves);
    static bool SaveInventoryData(const InventoryData& inventory);
    static bool SaveShipsData(const PlayerShipsData& fleet);
    static bool LoadShipsData(PlayerShipsData& fleet);
    static bool SaveArmorData(const ArmorData& armor);
    static bool LoadArmorData(ArmorData& armor);
    static bool SaveBridgesData(const BridgesData& bridges);
    static bool LoadBridgesData(BridgesData& bridges);
    static bool SaveQuestData(const QuestSaveData& progress);
    static bool LoadQuestData(QuestSaveData& progress, bool* fromPrevious = nullptr);
    static bool SaveBuildingsData(const Building_Scriptable& building);
    static bool LoadBuildingsData(Building_Scriptable& building);

    /// Empty when there is no file.
    static InventoryData LoadInventoryData();
    static bool SaveScrollsData(Scrolls_Scriptable* scroll);
    /// Also links the scroll to its item again.
    static bool TryLoadScroll(Scrolls_Scriptable& scroll, AllItemsData* database);

    /// Raised by the first write that fails since every write was last made: the player is to be told that the game
    /// cannot save.
    static Event<>& OnCannotSave();

    /// Copies the whole folder to a new one beside it, "Saves.backup1" and so on.
    static void BackUp();
    /// Whether the save folder, or any folder within it, holds a JSON file. False when it cannot be read.
    static bool HasSavedFiles();
    /// These return the number of files deleted.
    static int DeleteAllData();
    static int DeleteJsonsIn(const Path& folder);

private:
    /// `text` fails for a record that has outgrown what reading accepts; its old file is then kept.
    static bool Write(const SaveFile& file, const Result<std::string>& text, std::string_view savedMessage);
    /// The text of a file whose last write failed, or none.
    static const std::string* UnsavedText(const Path& path);
    /// Tries again each write that failed, except that of `next`.
    static void WriteUnsaved(const Path& next);
};

}  // namespace tide
