#include "game/core/save/save_system.h"

#include <array>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "game/core/data/all_items_data.h"
#include "game/core/data/inventory_data.h"
#include "game/economy/data/scrolls.h"

namespace tide {
namespace {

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

std::optional<Path> SaveSystem::PathOf(const SaveFile& file) {
    if (IsSafeFileName(file.name)) return Save_Folder() / file.folder / file.name;
    Log::Error("[SaveSystem] \"{}\" cannot be the name of a save file.", file.name);
    return std::nullopt;
}

bool SaveSystem::Write(const SaveFile& file, const Result<std::string>& text, std::string_view savedMessage) {
    const std::optional<Path> path = PathOf(file);
    if (!path) return false;
    Status status = text ? CreateFolder(path->parent_path()) : Failure{text.Error()};
    if (status) status = WriteFile(*path, *text);
    if (!status) {
        Log::Error("[SaveSystem] {} was not saved: {}", file.name, status.Error());
        return false;
    }
    if (!savedMessage.empty()) Log::Info("{}", savedMessage);
    return true;
}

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
    int deleted = 0;
    for (const Path& folder : AllFolders()) deleted += DeleteJsonsIn(folder);
    Initialize();
    return deleted;
}

int SaveSystem::DeleteJsonsIn(const Path& folder) {
    std::vector<Path> files;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->path().extension() == ".json" && FileExists(entry->path())) files.push_back(entry->path());
    }
    int deleted = 0;
    for (const Path& file : files) deleted += std::filesystem::remove(file, error) ? 1 : 0;
    return deleted;
}

}  // namespace tide
