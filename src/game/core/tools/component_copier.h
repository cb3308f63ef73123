#pragma once

#include <functional>
#include <map>
#include <typeindex>

#include "engine/scene/object.h"

namespace tide {

/// As it starts, gives one hierarchy the components of another. Children are matched by name, and a child without a
/// match is passed over with all below it.
class ComponentCopier : public Component {
public:
    Ref<Object> sourceObject;
    Ref<Object> targetObject;

    /// Knows the renderers, outlines, lights and particle effects.
    ComponentCopier();

    /// C++ cannot list a class's fields, so each kind of component is introduced with those that are to be copied.
    template <class T, class... Fields>
    void Know(Fields... fields) {
        copiers_[typeid(T)] = [fields...]([[maybe_unused]] const Component& source, Object& target) -> Component& {
            T& copy = target.Add<T>();
            ((copy.*fields = static_cast<const T&>(source).*fields), ...);
            return copy;
        };
    }

private:
    void OnStart() override;
    void CopyHierarchy(const Object& source, Object& target) const;

    std::map<std::type_index, std::function<Component&(const Component&, Object&)>> copiers_;
};

}  // namespace tide
