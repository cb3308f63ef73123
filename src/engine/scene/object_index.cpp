/*
 * Files objects by text and components by their exact class, in maps sorted by id, so that walking
 * a file yields creation order. Activity is tested during the search, so switching an object on or
 * off needs no refiling. For components, the files that match a requested class are remembered,
 * which spares later searches the type tests.
 */
#include "engine/scene/object_index.h"

#include <algorithm>

namespace tide {
namespace {

bool IsAmong(const Object& object, Among among) {
    return among == Among::All || object.IsActive();
}

}  // namespace

// Ids are handed out in rising order, and objects and components are filed as they are made: each nearly always goes
// last.
void ObjectIndex::Add(const std::string& key, Object& object) {
    File& file = files_[key];
    file.emplace_hint(file.end(), object.Id(), &object);
}

void ObjectIndex::Remove(const std::string& key, const Object& object) {
    const auto file = files_.find(key);
    // An object that was never filed under the key is ignored, which SetTag relies on for untagged
    // objects.
    if (file == files_.end()) return;
    file->second.erase(object.Id());
    if (file->second.empty()) files_.erase(file);
}

Object* ObjectIndex::First(std::string_view key, Among among) const {
    const auto file = files_.find(key);
    if (file == files_.end()) return nullptr;
    for (const auto& [id, object] : file->second) {
        if (IsAmong(*object, among)) return object;
    }
    return nullptr;
}

std::vector<Object*> ObjectIndex::All(std::string_view key, Among among) const {
    std::vector<Object*> found;
    const auto file = files_.find(key);
    if (file == files_.end()) return found;
    for (const auto& [id, object] : file->second) {
        if (IsAmong(*object, among)) found.push_back(object);
    }
    return found;
}

void ComponentIndex::Add(Component& component) {
    File& file = files_[typeid(component)];
    // Remembered answers passed over this file while it was empty, or predate it, so they may lack
    // it now.
    if (file.empty()) answers_.clear();
    file.emplace_hint(file.end(), component.Id(), &component);
}

void ComponentIndex::Remove(const Component& component) {
    // The file stays even when empty, because answers_ holds pointers to it; an unordered_map
    // keeps its elements in place when it grows.
    files_[typeid(component)].erase(component.Id());
}

std::vector<Component*> ComponentIndex::All(const std::type_info& type, bool (*isMatch)(Component*), Among among) {
    const auto [answer, isNew] = answers_.try_emplace(type);
    if (isNew) {
        for (const auto& [fileType, file] : files_) {
            // All components in a file share one class, so testing the first settles it for the
            // rest.
            if (!file.empty() && isMatch(file.begin()->second)) answer->second.push_back(&file);
        }
    }

    std::vector<Component*> found;
    for (const File* file : answer->second) {
        for (const auto& [id, component] : *file) {
            if (IsAmong(component->object(), among)) found.push_back(component);
        }
    }
    // Files are joined one after another: ids 1, 4 and then 2 must become 1, 2, 4. A single file
    // is already in order.
    if (answer->second.size() > 1) std::ranges::sort(found, {}, &Component::Id);
    return found;
}

}  // namespace tide
