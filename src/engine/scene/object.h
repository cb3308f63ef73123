#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"
#include "engine/scene/transform.h"

namespace tide {

inline constexpr std::string_view kUntagged = "Untagged";

/// Whether a search also sees inactive objects.
enum class Among { Active, All };
/// Which transform an object keeps when it changes parents.
enum class Keep { World, Local };

/// A thing in the scene or the interface: a transform with a name, ordered children and components.
class Object final : public Tracked, public Transform {
public:
    /// A new, empty object at the top of the current scene.
    static Object& Create(std::string name, Vec3 position = {});
    Object& AddChild(std::string name, Vec3 localPosition = {});

    std::uint64_t Id() const { return id_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name);
    const std::string& Tag() const { return tag_; }
    bool HasTag(std::string_view tag) const { return tag_ == tag; }
    void SetTag(std::string_view tag);
    Layer GetLayer() const { return layer_; }
    /// Counts as a move, so that services which sort objects by layer notice it.
    void SetLayer(Layer layer);

    /// True when this object and all its ancestors are switched on.
    bool IsActive() const { return active_; }
    bool IsActiveSelf() const { return activeSelf_; }
    void SetActive(bool active);
    /// True once this object or an ancestor is due to be destroyed at the end of the frame.
    bool IsDoomed() const;
    /// Moves the object to the top of the hierarchy and spares it when a scene is unloaded.
    void KeepAcrossScenes();

    Object* Parent() const { return parent_; }
    Object& Root();
    /// True for `ancestor` itself too.
    bool IsWithin(const Object& ancestor) const;
    void SetParent(Object* parent, Keep keep = Keep::World);
    /// Copy the list before adding or moving children while walking it.
    const std::vector<Object*>& Children() const { return children_; }
    int SiblingIndex() const;
    /// An index past the end makes it the last, which the interface draws on top.
    void SetSiblingIndex(int index);
    /// A direct child by name, or a deeper one by a path such as "Body/Head".
    Object* FindChild(std::string_view path) const;
    /// The first object of that name at any depth below this one.
    Object* FindDescendant(std::string_view name) const;

    /// Outside a `Wiring` scope, the component's `OnCreate` runs before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Adopt(component);
        return *component;
    }

    const std::vector<Component*>& Components() const { return components_; }

    /// The first component that is a `T`; `T` may also be an interface.
    template <class T>
    T* Get() const {
        for (Component* component : components_) {
            if (T* match = dynamic_cast<T*>(component)) return match;
        }
        return nullptr;
    }

    /// Looks at this object, then up through its ancestors.
    template <class T>
    T* GetInParent() const {
        if (T* match = Get<T>()) return match;
        return parent_ ? parent_->GetInParent<T>() : nullptr;
    }

    /// Looks at this object, then depth first through its descendants.
    template <class T>
    T* GetInChildren(Among among = Among::Active) const {
        if (T* match = Get<T>()) return match;
        for (const Object* child : children_) {
            if (among == Among::Active && !child->activeSelf_) continue;
            if (T* match = child->GetInChildren<T>(among)) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Among among = Among::Active) const {
        std::vector<T*> matches;
        for (Component* component : ComponentsInChildren(among)) {
            if (T* match = dynamic_cast<T*>(component)) matches.push_back(match);
        }
        return matches;
    }

    std::vector<Component*> ComponentsInChildren(Among among) const;

private:
    friend class World;
    friend struct RoutineTask;

    Object(std::string name, Object* parent);
    ~Object() override;

    void Adopt(Component* component);
    std::vector<Object*>& Siblings() const;
    void RefreshActive();
    void SpreadActive(std::vector<Ref<Component>>& affected);
    void SpreadMove() override;

    std::uint64_t id_ = 0;
    std::string name_;
    std::string tag_{kUntagged};
    Layer layer_ = Layer::Default;
    bool activeSelf_ = true;
    bool active_ = true;
    bool doomed_ = false;
    bool dying_ = false;  ///< Being destroyed right now, so nothing may wake it.
    bool persistent_ = false;
    std::uint32_t deactivations_ = 0;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<Component*> components_;
    std::uint64_t deafComponents_ = 0;  ///< Bit i: the i-th component ignores moves, and is not told of them.
};

/// Destroys the object and its children at the end of the frame, once `delay` seconds of game time have passed.
/// Does nothing for a null pointer.
void Destroy(Object* object, float delay = 0);
void Destroy(Object& object, float delay = 0);
/// Removes one component at the end of the frame.
void Destroy(Component& component);
/// Deactivates the children at once, so that layouts and searches miss them, and destroys them with the frame.
void DestroyChildren(Object& parent);

}  // namespace tide
