#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace tide {

struct UIButtonData {
    std::string uiName;
    Ref<Object> uiButton;
};

struct StepSearchRoot {
    std::string stepId;
    Ref<Object> root;
};

/// Finds interface objects that may be inactive, copies or one of many: by a registered name, by a path of object
/// names, or by a loose name such as "Slot[2]", the third object whose name begins with "Slot".
class UIButtonContainers : public Component {
public:
    struct NameIndex {
        std::string baseName;
        int index = 0;
    };

    std::vector<UIButtonData> uIButtonDatas;
    Ref<Object> defaultSearchRoot;
    std::vector<StepSearchRoot> stepSearchRoots;

    void Register(std::string name, Object& element) { uIButtonDatas.push_back({std::move(name), element}); }
    void RebuildCache();

    /// Registered names ignore letter case.
    Object* GetButtonByName(std::string_view name) const;
    void SetButtonActive(std::string_view name, bool active) const;

    Object* Resolve(std::string_view nameOrPath) const;
    /// Tries the step's search root, then `parentPath`, then the registered names, then everything.
    Object* ResolveSmart(std::string_view stepId, std::string_view name, std::string_view parentPath) const;
    Object* GetSearchRoot(std::string_view stepId) const;

    /// These ask every registry there is.
    static Object* ResolveGlobal(std::string_view nameOrPath);
    static Object* ResolveSmartGlobal(std::string_view stepId, std::string_view name, std::string_view parentPath);
    static std::vector<UIButtonContainers*> GetAllContainersInScene();

    static Object* FindInactiveByPath(std::string_view path);
    static Object* FindInactiveByName(std::string_view name);
    /// The first match when there are too few for `index`.
    static Object* FindChildLooseByName(Object* start, std::string_view baseName, int index);
    static NameIndex ParseNameIndex(std::string_view name);
    /// Drops what marks a copy: "Button (3)" and "Button(Clone)" both become "Button".
    static std::string Normalize(std::string_view text);

private:
    void OnCreate() override { RebuildCache(); }
    const UIButtonData* FindButtonByName(std::string_view name) const;

    std::map<std::string, Ref<Object>> cache_;
};

}  // namespace tide
