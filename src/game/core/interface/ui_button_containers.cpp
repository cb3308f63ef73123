/*
 * Turns names, paths and loose names into scene objects by trying one kind of search after another
 * until something is found; null means nothing was. Registered names come from a cache with the
 * list behind it, and the other searches walk the scene from its root objects. Resolve and
 * ResolveSmart chain these searches within one registry, and the global forms ask the registries
 * in turn. The order of the steps decides which object wins when several fit.
 */
#include "game/core/interface/ui_button_containers.h"

#include <charconv>
#include <span>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/find.h"

namespace tide {
namespace {

// Empty text does not count, so "[]" and "()" are treated as ordinary parts of a name.
bool IsDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

/// Passes over objects that are on their way out, as the entries of a list that was just rebuilt are.
template <class Test>
void CollectDepthFirst(Object& start, Test test, std::vector<Object*>& matches) {
    // Returning before the children are visited leaves out the whole branch below a doomed object.
    if (start.IsDoomed()) return;
    // A parent is added before its children, and this order is what an index such as the 2 in
    // "Slot[2]" counts.
    if (test(start)) matches.push_back(&start);
    for (Object* child : start.Children()) CollectDepthFirst(*child, test, matches);
}

Object* FirstNamed(Object& start, std::string_view name) {
    std::vector<Object*> matches;
    CollectDepthFirst(
        start, [name](const Object& object) { return object.Name() == name; }, matches);
    return matches.empty() ? nullptr : matches.front();
}

// Follows the names one level at a time and backs out of dead ends: if two siblings are called
// "Panel" and just the second holds "Button", the path Panel/Button still succeeds.
Object* Descend(Object& start, std::span<const std::string_view> names) {
    if (names.empty()) return &start;
    for (Object* child : start.Children()) {
        if (child->Name() != names.front() || child->IsDoomed()) continue;
        if (Object* found = Descend(*child, names.subspan(1))) return found;
    }
    return nullptr;
}

// Empty parts are dropped, so "/Canvas//Panel/" gives "Canvas" and "Panel". The views point into
// `path`, which must outlive them.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> names;
    for (std::size_t start = 0; start < path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (end > start) names.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

// A null start is allowed and finds nothing, so callers can pass on the result of another search
// unchecked.
Object* FindLoose(Object* start, std::string_view name) {
    const auto [baseName, index] = UIButtonContainers::ParseNameIndex(name);
    return UIButtonContainers::FindChildLooseByName(start, baseName, index);
}

// The index counts within one root's tree, not across the scene.
Object* FindLooseAnywhere(std::string_view name) {
    for (Object* root : RootObjects()) {
        if (Object* found = FindLoose(root, name)) return found;
    }
    return nullptr;
}

}  // namespace

void UIButtonContainers::RebuildCache() {
    cache_.clear();
    for (const UIButtonData& entry : uIButtonDatas) {
        if (Trimmed(entry.uiName).empty() || !entry.uiButton) continue;
        // emplace does not overwrite, so the first entry of a name stays. Keys are in lower case,
        // as GetButtonByName expects.
        if (cache_.emplace(ToLower(entry.uiName), entry.uiButton).second) continue;
        Log::Warning("UIButtonContainers: duplicate uiName '{}' in {}. Keeping the first one.", entry.uiName,
                     object().Name());
    }
}

Object* UIButtonContainers::GetButtonByName(std::string_view name) const {
    if (Trimmed(name).empty()) return nullptr;
    // A cached reference may be empty by now, in which case the list is tried.
    if (const auto cached = cache_.find(ToLower(name)); cached != cache_.end() && cached->second) return cached->second;
    // The list also covers entries registered since the cache was last built.
    const UIButtonData* entry = FindButtonByName(name);
    return entry ? entry->uiButton.Get() : nullptr;
}

// The pointer leads into uIButtonDatas, and registering another entry can invalidate it.
const UIButtonData* UIButtonContainers::FindButtonByName(std::string_view name) const {
    for (const UIButtonData& entry : uIButtonDatas) {
        if (EqualsIgnoringCase(entry.uiName, name)) return &entry;
    }
    return nullptr;
}

void UIButtonContainers::SetButtonActive(std::string_view name, bool active) const {
    Object* button = GetButtonByName(name);
    if (!button) return Log::Warning("Кнопка с именем \"{}\" не найдена.", name);
    button->SetActive(active);
}

Object* UIButtonContainers::Resolve(std::string_view nameOrPath) const {
    if (Trimmed(nameOrPath).empty()) return nullptr;
    if (Object* found = GetButtonByName(nameOrPath)) return found;
    if (Object* found = FindInactiveByPath(nameOrPath)) return found;
    // A name without a slash was already covered as a path of one part. This step still finds an
    // object whose own name contains a slash.
    return FindInactiveByName(nameOrPath);
}

Object* UIButtonContainers::ResolveSmart(std::string_view stepId, std::string_view name,
                                         std::string_view parentPath) const {
    if (Object* found = FindLoose(GetSearchRoot(stepId), name)) return found;
    // Without a slash, parentPath is not used as a path, just as a loose name further down.
    if (Contains(parentPath, "/")) {
        if (Object* found = FindLoose(FindInactiveByPath(parentPath), name)) return found;
    }
    // The index is cut off here, so "Slot[2]" can find an entry registered as "Slot".
    if (Object* found = Resolve(ParseNameIndex(name).baseName)) return found;
    if (Object* found = FindLooseAnywhere(name)) return found;
    // Nothing called `name` turned up, so the parent itself is the next best answer.
    if (Object* found = FindLooseAnywhere(parentPath)) return found;
    return name.empty() ? nullptr : FindNamed(name);
}

// An empty or unknown step, or one whose root is not set, falls back to the default root, which
// may itself be null.
Object* UIButtonContainers::GetSearchRoot(std::string_view stepId) const {
    for (const StepSearchRoot& entry : stepSearchRoots) {
        if (!stepId.empty() && entry.stepId == stepId && entry.root) return entry.root;
    }
    return defaultSearchRoot;
}

// A registry goes through all its steps, the scene-wide ones included, before the next one is
// asked.
Object* UIButtonContainers::ResolveGlobal(std::string_view nameOrPath) {
    for (const UIButtonContainers* registry : GetAllContainersInScene()) {
        if (Object* found = registry->Resolve(nameOrPath)) return found;
    }
    return nullptr;
}

Object* UIButtonContainers::ResolveSmartGlobal(std::string_view stepId, std::string_view name,
                                               std::string_view parentPath) {
    for (const UIButtonContainers* registry : GetAllContainersInScene()) {
        if (Object* found = registry->ResolveSmart(stepId, name, parentPath)) return found;
    }
    return nullptr;
}

std::vector<UIButtonContainers*> UIButtonContainers::GetAllContainersInScene() {
    return FindAll<UIButtonContainers>(Among::All);
}

Object* UIButtonContainers::FindInactiveByPath(std::string_view path) {
    const std::vector<std::string_view> names = SplitPath(path);
    if (names.empty()) return nullptr;
    for (Object* root : RootObjects()) {
        // The path may begin at any depth, not just at a root. Within each root, the first object
        // with that name is the one tried.
        Object* start = FirstNamed(*root, names.front());
        if (Object* found = start ? Descend(*start, std::span(names).subspan(1)) : nullptr) return found;
    }
    return nullptr;
}

Object* UIButtonContainers::FindInactiveByName(std::string_view name) {
    for (Object* root : RootObjects()) {
        if (Object* found = FirstNamed(*root, name)) return found;
    }
    return nullptr;
}

Object* UIButtonContainers::FindChildLooseByName(Object* start, std::string_view baseName, int index) {
    // An empty base name would be a prefix of every object's name.
    if (!start || baseName.empty()) return nullptr;
    const std::string wanted = Normalize(baseName);
    std::vector<Object*> matches;
    // Both sides are normalized and compared by prefix, so "Slot" matches "Slot (1)" and
    // "Slot(Clone)", but "SlotPanel" as well.
    CollectDepthFirst(
        *start, [&](const Object& object) { return Normalize(object.Name()).starts_with(wanted); }, matches);
    if (matches.empty()) return nullptr;
    return index >= 0 && index < std::ssize(matches) ? matches[index] : matches.front();
}

// " Slot[2] " gives "Slot" and 2. Text without a numeric index at its end, such as "Slot[x]", is
// returned unchanged with index 0.
UIButtonContainers::NameIndex UIButtonContainers::ParseNameIndex(std::string_view name) {
    const std::string_view trimmed = Trimmed(name);
    const std::size_t open = trimmed.rfind('[');
    if (open == std::string_view::npos || !trimmed.ends_with(']')) return {std::string(name)};
    const std::string_view digits = trimmed.substr(open + 1, trimmed.size() - open - 2);
    if (!IsDigits(digits)) return {std::string(name)};
    NameIndex parsed{std::string(Trimmed(trimmed.substr(0, open)))};
    // A number too large for an int leaves the index at 0.
    std::from_chars(digits.data(), digits.data() + digits.size(), parsed.index);
    return parsed;
}

// In "Button (3)" the text up to the bracket is collected first, then "(3)" is recognized, the
// blank before it is erased and the scan resumes after the closing bracket. Brackets around other
// text, or never closed, are kept.
std::string UIButtonContainers::Normalize(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::size_t close = text[at] == '(' ? text.find(')', at) : std::string_view::npos;
        const std::string_view inside = close == std::string_view::npos ? "" : text.substr(at + 1, close - at - 1);
        if (IsDigits(inside)) {
            // If nothing but blanks was collected, npos + 1 wraps to 0 and the whole string is
            // erased.
            plain.erase(plain.find_last_not_of(" \t") + 1);
            at = close;
        } else if (inside == "Clone") {
            at = close;
        } else {
            plain += text[at];
        }
    }
    return plain;
}

}  // namespace tide
