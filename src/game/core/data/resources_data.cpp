/*
 * Keeps resource amounts in two forms: the list of entries, which is stored, and a lookup table by
 * normalized name, which is built from the list when first needed. Reads by name use the table.
 * Setting and adding go through Store, which updates both forms and raises the revision.
 * Categories come from the item definitions, so allItemsData has to be linked before the setters
 * that look one up are used.
 */
#include "game/core/data/resources_data.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/text.h"
#include "engine/storage/fields.h"
#include "game/core/data/all_items_data.h"

namespace tide {
namespace {

/// Amounts stop here, well short of where a sum of two would overflow.
constexpr int kMaxAmount = 1'000'000'000;

// The sum is made in 64 bits and clamped before it is narrowed: 1,000,000,000 plus 2,000,000,000
// would not fit an int, but gives 1,000,000,000 here. Debts stop at the same distance below zero.
int SaturatingSum(int amount, int delta) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{amount} + delta, -kMaxAmount, kMaxAmount));
}

// A type of its own, so that asking Static for it cannot yield another event with the same
// signature.
struct RenameEvent : Event<std::string_view, std::string_view> {};

}  // namespace

// For example, " Iron Ore " becomes "ironore". Blanks inside the name are removed too, so
// "IronOre" means the same resource.
std::string NormalizeResourceName(std::string_view name) {
    std::string normalized = ToLower(Trimmed(name));
    std::erase(normalized, ' ');
    return normalized;
}

void ResourcesData_Scriptable::ResourceEntry::Describe(Fields& fields) {
    fields("resourceName", resourceName);
    fields("amount", amount, {-kMaxAmount, kMaxAmount});
    fields("category", category);
}

int ResourcesData_Scriptable::GetResourceAmount(std::string_view name) const {
    const auto& table = Table();
    if (const auto found = table.find(NormalizeResourceName(name)); found != table.end()) return found->second;
    Log::Warning("Resource '{}' not found in ResourcesData_Scriptable.", name);
    return 0;
}

// The category is looked up on each call and replaces the entry's own, with Default when no
// definition is found.
void ResourcesData_Scriptable::SetResourceAmount(std::string_view name, int amount) {
    const ResourceCategory category = CategoryOf(name);
    Store(name, amount).category = category;
}

// A resource not yet listed counts as 0, after a warning, so the first addition of 5 creates an
// entry of 5.
void ResourcesData_Scriptable::AddResourceAmount(std::string_view name, int delta) {
    SetResourceAmount(name, SaturatingSum(GetResourceAmount(name), delta));
}

// The last parameter merely selects this overload; its value is ignored. A new entry gets the
// Default category.
void ResourcesData_Scriptable::SetResourceAmount(std::string_view name, int amount, std::string_view /*type*/) {
    Store(name, amount);
}

void ResourcesData_Scriptable::AddResourceAmount(std::string_view name, int delta, std::string_view /*type*/) {
    Store(name, SaturatingSum(GetResourceAmount(name), delta));
}

// Table() reads the list only while the table is empty, so an entry appended after that is not
// seen by GetResourceAmount until the table is built again. The revision does not change either.
void ResourcesData_Scriptable::AddResourceEntry(std::string name, int amount) {
    resources.push_back({std::move(name), amount});
}

// The result holds copies, so changing them does not touch the store.
std::vector<ResourcesData_Scriptable::ResourceEntry> ResourcesData_Scriptable::GetResourcesByCategory(
    ResourceCategory category) const {
    std::vector<ResourceEntry> matches;
    for (const ResourceEntry& entry : resources) {
        if (entry.category == category && entry.amount > 0) matches.push_back(entry);
    }
    return matches;
}

ResourceCategory ResourcesData_Scriptable::ParseCategory(std::string_view text) {
    for (std::string_view name : NamesOf<ResourceCategory>()) {
        // Empty names are skipped, or empty text would match one of them. The enum's own spelling
        // is then looked up, because the text may differ from it in letter case.
        if (!name.empty() && EqualsIgnoringCase(name, text)) return *EnumFromName<ResourceCategory>(name);
    }
    Log::Warning("Не удалось распознать ResourceCategory из '{}'", text);
    return ResourceCategory::Default;
}

void ResourcesData_Scriptable::RestoreAllItemsDataReference() {
    if (allItemsData) return;
    AllItemsData& database = AllItemsData::Load();
    // An empty database counts as a failure and leaves the pointer null, so a later call tries
    // again.
    if (database.item.empty()) return Log::Error("[ResourcesData] ❌ Не удалось восстановить ссылку на AllItemsData!");
    allItemsData = &database;
    Log::Info("[ResourcesData] ✅ Ссылка на AllItemsData успешно восстановлена.");
}

void ResourcesData_Scriptable::Describe(Fields& fields) {
    fields("allItemsData", allItemsData);
    fields("resources", resources);
    if (!fields.IsReading()) return;
    // The table still describes the list from before reading. Once cleared, it is rebuilt at the
    // next access, and the new revision tells displays to refresh.
    resourceDictionary_.clear();
    ++revision_;
}

// Filled on demand even from const readers, hence the mutable member. Store writes through the
// returned reference.
std::unordered_map<std::string, int>& ResourcesData_Scriptable::Table() const {
    if (resourceDictionary_.empty()) {
        for (const ResourceEntry& entry : resources) {
            resourceDictionary_[NormalizeResourceName(entry.resourceName)] = entry.amount;
        }
    }
    return resourceDictionary_;
}

// The returned reference points into the resources vector, so use it before anything is appended
// there.
ResourcesData_Scriptable::ResourceEntry& ResourcesData_Scriptable::Store(std::string_view name, int amount) {
    const std::string key = NormalizeResourceName(name);
    // Going through Table() matters: it loads the other entries first. Writing a key into a table
    // that is still empty would make it look filled, and the rest would never be loaded.
    Table()[key] = amount;
    ++revision_;
    for (ResourceEntry& entry : resources) {
        if (NormalizeResourceName(entry.resourceName) != key) continue;
        entry.amount = amount;
        return entry;
    }
    // A new entry keeps the name as the caller wrote it; normalizing is just for comparison.
    return resources.emplace_back(ResourceEntry{std::string(name), amount});
}

// Both a missing database and an unknown name give Default, told apart by the log. The first
// definition with a matching name decides.
ResourceCategory ResourcesData_Scriptable::CategoryOf(std::string_view name) const {
    if (!allItemsData) {
        Log::Error("[Resources] allItemsData не задан!");
        return ResourceCategory::Default;
    }
    const std::string key = NormalizeResourceName(name);
    for (const ItemData_Scriptable& definition : allItemsData->item) {
        if (NormalizeResourceName(definition.itemName) == key) return definition.resourceCategory;
    }
    Log::Warning("[Resources] ItemData для '{}' не найдено в AllItemsData", name);
    return ResourceCategory::Default;
}

Event<std::string_view, std::string_view>& ResourceEvents::OnResourceRenamed() {
    return Static<RenameEvent>();
}

// Handlers receive views, so one that keeps a name has to copy it.
void ResourceEvents::RaiseResourceRenamed(std::string_view oldName, std::string_view newName) {
    OnResourceRenamed().Raise(oldName, newName);
}

}  // namespace tide
