/*
 * Carries records to and from the save folder as JSON text, and remembers what the disk refused. A
 * save passes through Write, which first retries the older refused texts, then writes its own and
 * queues it if that fails. Loading looks in that same queue before it looks at the disk, so memory
 * and file never tell different stories within a session. The queue and the set of refused files
 * are shared by all static methods, and wiping the saves empties only the queue.
 */
#include "game/core/save/save_system.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/platform/platform.h"
#include "game/core/data/all_items_data.h"
#include "game/core/data/inventory_data.h"
#include "game/economy/data/scrolls.h"

namespace tide {
namespace {

/// What the disk did not take, in the order in which it was last asked for: an item that moves between two files is
/// written to the one that receives it first, and must be so again.
struct Unsaved {
    // Holds at most one text for a path, as Write removes the old entry before it adds a newer one
    // at the end.
    std::vector<std::pair<Path, std::string>> texts;
    /// The files whose last write was refused, which a wipe does not forget: the player has been told of them, and is
    /// told again only once each of them has been written since.
    std::set<Path> refused;
    Event<> cannotSave;
};

Unsaved& Pending() {
    return Static<Unsaved>();
}

// The parent folder is made first, so a save still works if its folder was removed after
// Initialize.
Status WriteText(const Path& path, std::string_view text) {
    Status status = CreateFolder(path.parent_path());
    if (status) status = WriteFile(path, text, Kept::Previous);
    return status;
}

// DeleteJsonsIn does not descend into subfolders, so a folder left out of this list would keep its
// files in a wipe.
std::array<Path, 5> AllFolders() {
    return {SaveSystem::Save_Folder(), SaveSystem::Save_WeaponFolder(), SaveSystem::Save_ArmorFolder(),
            SaveSystem::Save_BuildingsFolder(), SaveSystem::Save_ScrollsFolder()};
}

}  // namespace

Path SaveSystem::Save_Folder() {
    return Platform::Current().DataFolder() / "Saves/";
}

void SaveSystem::Initialize() {
    for (const Path& folder : AllFolders()) {
        if (const Status status = CreateFolder(folder); !status) Log::Error("[SaveSystem] {}", status.Error());
    }
}

// Only the name is checked; the folder is taken as the SaveFile gives it.
std::optional<Path> SaveSystem::PathOf(const SaveFile& file) {
    if (IsSafeFileName(file.name)) return Save_Folder() / file.folder / file.name;
    Log::Error("[SaveSystem] \"{}\" cannot be the name of a save file.", file.name);
    return std::nullopt;
}

bool SaveSystem::Write(const SaveFile& file, const Result<std::string>& text, std::string_view savedMessage) {
    const std::optional<Path> path = PathOf(file);
    if (!path) return false;
    // A record that reading would refuse is never written: its old file stays, and nothing waits to be retried.
    if (!text) {
        Log::Error("[SaveSystem] {} was not saved: {}", file.name, text.Error());
        return false;
    }
    Unsaved& unsaved = Pending();
    // Older texts go first to keep the order between files. If the inventory was refused and the
    // ships are saved next, the inventory is tried before the ships' file gives up a cannon that
    // moved to the bag.
    if (!unsaved.texts.empty()) WriteUnsaved(*path);
    const Status status = WriteText(*path, *text);
    // Whatever the outcome, the older text for this path is now out of date. With A and B waiting,
    // a new failure of A leaves the order B, A.
    std::erase_if(unsaved.texts, [&](const auto& entry) { return entry.first == *path; });
    if (!status) {
        Log::Error("[SaveSystem] {} was not saved: {}", file.name, status.Error());
        unsaved.texts.emplace_back(*path, *text);
        // Raised only while no file stands refused, and so before this one is added. A second file
        // that fails, or the same one again, raises nothing until the set has been emptied by
        // successful writes.
        if (unsaved.refused.empty()) unsaved.cannotSave.Raise();
        unsaved.refused.insert(*path);
        return false;
    }
    unsaved.refused.erase(*path);
    if (!savedMessage.empty()) Log::Info("{}", savedMessage);
    return true;
}

// The pointer leads into the queue itself and holds only until the queue next changes.
const std::string* SaveSystem::UnsavedText(const Path& path) {
    const auto& texts = Pending().texts;
    const auto found = std::ranges::find(texts, path, &std::pair<Path, std::string>::first);
    return found == texts.end() ? nullptr : &found->second;
}

// The path in `next` is passed over because its caller is about to write a newer text there. An
// entry that is refused again stays queued and does not stop the others from being tried.
void SaveSystem::WriteUnsaved(const Path& next) {
    std::erase_if(Pending().texts, [&](const auto& entry) {
        const auto& [path, text] = entry;
        if (path == next || !WriteText(path, text)) return false;
        Pending().refused.erase(path);
        Log::Info("[SaveSystem] {} is saved at last.", path.filename().string());
        return true;
    });
}

Event<>& SaveSystem::OnCannotSave() {
    return Pending().cannotSave;
}

// Any failed load gives a default inventory, so the warning also appears when a file exists but
// could not be read.
InventoryData SaveSystem::LoadInventoryData() {
    InventoryData inventory;
    if (!Load(save_files::kInventory, inventory)) {
        Log::Warning("Inventory save file not found, creating new InventoryData.");
    }
    return inventory;
}

bool SaveSystem::SaveScrollsData(Scrolls_Scriptable* scroll) {
    if (!scroll) {
        Log::Warning("[SaveSystem] SaveScrollsData called with null scroll!");
        return false;
    }
    const std::string& name = scroll->name;
    CraftWithScroll& craft = scroll->craftType;
    Log::Info("[SaveSystem] === Saving Scroll '{}' ===", name);
    // The link to the item is restored from this name by TryLoadScroll, so the name must be
    // brought up to date before the scroll is turned into JSON. Without a link, the earlier name
    // is kept.
    if (craft.itemReference) {
        craft.referencedItemID = craft.itemReference->itemName;
        Log::Info("[SaveSystem] Found itemReference: '{}'. Updating referencedItemID.", craft.referencedItemID);
    } else {
        Log::Info("[SaveSystem] No itemReference on '{}'. referencedItemID remains '{}'.", name,
                  craft.referencedItemID);
    }

    const SaveFile file = save_files::Scroll(name);
    const Result<std::string> text = ToFileJson(*scroll, file.form);
    Log::Info("[SaveSystem] JSON for '{}':\n{}", name, text ? *text : text.Error());
    if (!Write(file, text, {})) return false;
    Log::Info("[SaveSystem] Written to file: {}{}", Save_ScrollsFolder().string(), file.name);
    Log::Info("[SaveSystem] === Finished Saving Scroll '{}' ===", name);
    return true;
}

// Without a database, or with no name stored, the fields are still loaded and the answer is true,
// but itemReference is not looked up.
bool SaveSystem::TryLoadScroll(Scrolls_Scriptable& scroll, AllItemsData* database) {
    if (!Load(save_files::Scroll(scroll.name), scroll)) return false;
    CraftWithScroll& craft = scroll.craftType;
    if (database && !craft.referencedItemID.empty()) {
        craft.itemReference = database->GetItemByName(craft.referencedItemID);
    }
    return true;
}

void SaveSystem::BackUp() {
    std::error_code error;
    Path copy;
    // The path starts empty so that the first pass always sets it. If Saves.backup1 exists, the
    // second pass tries Saves.backup2 and the loop ends there if that is free.
    for (int number = 1; copy.empty() || std::filesystem::exists(copy, error); ++number) {
        copy = Platform::Current().DataFolder() / fmt::format("Saves.backup{}", number);
    }
    std::filesystem::copy(Save_Folder(), copy, std::filesystem::copy_options::recursive, error);
    if (error) return Log::Error("[SaveSystem] The saves were not copied to {}: {}", copy.string(), error.message());
    Log::Warning("[SaveSystem] The saves were copied to {}.", copy.string());
}

bool SaveSystem::HasSavedFiles() {
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator entry(Save_Folder(), error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->path().extension() == ".json" && FileExists(entry->path())) return true;
    }
    return false;
}

int SaveSystem::DeleteAllData() {
    // A text left in the queue would be written by the next save and bring a wiped record back.
    Pending().texts.clear();
    int deleted = 0;
    for (const Path& folder : AllFolders()) deleted += DeleteJsonsIn(folder);
    Initialize();
    return deleted;
}

int SaveSystem::DeleteJsonsIn(const Path& folder) {
    // The paths are gathered before anything is removed, as changing a folder during its iteration
    // may or may not show in the iterator.
    std::vector<Path> files;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const Path& path = entry->path();
        // The versions before the latest go too, or a wiped file would come back from its own.
        const bool isPrevious = PreviousOf(path.parent_path() / path.stem()) == path;
        if ((path.extension() == ".json" || (isPrevious && path.stem().extension() == ".json")) && FileExists(path)) {
            files.push_back(path);
        }
    }
    int deleted = 0;
    // A file that cannot be removed is not counted, and the rest are still tried.
    for (const Path& file : files) deleted += std::filesystem::remove(file, error) ? 1 : 0;
    return deleted;
}

}  // namespace tide
