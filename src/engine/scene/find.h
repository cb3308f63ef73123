#pragma once

// Searches of all loaded objects. They come from an index and answer in creation order.

#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/object.h"

namespace tide {

Object* FindWithTag(std::string_view tag);
std::vector<Object*> FindAllWithTag(std::string_view tag);
Object* FindNamed(std::string_view name, Among among = Among::Active);
std::vector<Object*> FindAllNamed(std::string_view name, Among among = Among::Active);
/// The objects without a parent, active or not.
std::vector<Object*> RootObjects();
/// How many objects exist, active or not.
int ObjectCount();

/// The components for which `isMatch` holds, which must depend on nothing but their class.
std::vector<Component*> FindComponents(const std::type_info& type, bool (*isMatch)(Component*), Among among);

template <class T>
std::vector<T*> FindAll(Among among = Among::Active) {
    const auto isMatch = [](Component* component) { return dynamic_cast<T*>(component) != nullptr; };
    std::vector<T*> matches;
    for (Component* component : FindComponents(typeid(T), isMatch, among)) {
        matches.push_back(static_cast<T*>(component));
    }
    return matches;
}

template <class T>
T* FindFirst(Among among = Among::Active) {
    const std::vector<T*> matches = FindAll<T>(among);
    return matches.empty() ? nullptr : matches.front();
}

/// The `T` on the first object with that tag.
template <class T>
T* FindWithTag(std::string_view tag) {
    const Object* object = FindWithTag(tag);
    return object ? object->Get<T>() : nullptr;
}

}  // namespace tide
