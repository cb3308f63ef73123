#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/event.h"
#include "game/core/data/enums.h"

namespace tide {

class Fields;
struct AllItemsData;

/// The form in which resource names are compared: lower case, without blanks.
std::string NormalizeResourceName(std::string_view name);

/// How much there is of each resource. The entry "money" is the trade balance.
class ResourcesData_Scriptable {
public:
    struct ResourceEntry {
        std::string resourceName;
        int amount = 0;
        ResourceCategory category = ResourceCategory::Default;

        void Describe(Fields& fields);
    };

    AllItemsData* allItemsData = nullptr;
    /// Change amounts through the functions below, which keep the lookup table in step.
    std::vector<ResourceEntry> resources;

    int GetResourceAmount(std::string_view name) const;
    void SetResourceAmount(std::string_view name, int amount);
    /// A negative `delta` spends. Nothing stops at zero, so check first.
    void AddResourceAmount(std::string_view name, int delta);
    void AddResource(std::string_view name, int delta) { AddResourceAmount(name, delta); }
    /// As above, but these leave the entry's category alone.
    void SetResourceAmount(std::string_view name, int amount, std::string_view type);
    void AddResourceAmount(std::string_view name, int delta, std::string_view type);

    /// Appends to the list alone; for filling a store before it is first read.
    void AddResourceEntry(std::string name, int amount);
    /// Those of which there is some.
    std::vector<ResourceEntry> GetResourcesByCategory(ResourceCategory category) const;
    static ResourceCategory ParseCategory(std::string_view text);

    /// Rises with every change, so that a display can tell cheaply when to refresh.
    int Revision() const { return revision_; }

    void RestoreAllItemsDataReference();
    void Describe(Fields& fields);

private:
    std::unordered_map<std::string, int>& Table() const;
    ResourceEntry& Store(std::string_view name, int amount);
    ResourceCategory CategoryOf(std::string_view name) const;

    mutable std::unordered_map<std::string, int> resourceDictionary_;
    int revision_ = 0;
};

class ResourceEvents {
public:
    /// With the old name and the new.
    static Event<std::string_view, std::string_view>& OnResourceRenamed();
    static void RaiseResourceRenamed(std::string_view oldName, std::string_view newName);
};

}  // namespace tide
