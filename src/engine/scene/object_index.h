#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/object.h"

namespace tide {

/// Objects filed under a text, each file in creation order.
class ObjectIndex {
public:
    void Add(const std::string& key, Object& object);
    void Remove(const std::string& key, const Object& object);
    Object* First(std::string_view key, Among among) const;
    std::vector<Object*> All(std::string_view key, Among among) const;

private:
    using File = std::map<std::uint64_t, Object*>;

    std::map<std::string, File, std::less<>> files_;
};

/// Components filed by class.
class ComponentIndex {
public:
    void Add(Component& component);
    void Remove(const Component& component);
    std::vector<Component*> All(const std::type_info& type, bool (*isMatch)(Component*), Among among);

private:
    using File = std::map<std::uint64_t, Component*>;

    std::unordered_map<std::type_index, File> files_;
    /// Per class asked for, the files that answer to it; forgotten whenever an empty file gets a component.
    std::unordered_map<std::type_index, std::vector<const File*>> answers_;
};

}  // namespace tide
