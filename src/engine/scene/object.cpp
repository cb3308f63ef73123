/*
 * Holds the object tree and keeps the World's lists and indexes in step with it: a change of name,
 * tag, parent or component also refiles the object or component here. An object stands in one
 * sibling list at a time, its parent's children or the World's roots. Whether it is active is
 * cached and pushed down the tree, and the components affected go to World::Settle only after that
 * walk has ended. Destroy merely hands a request to the World; the destructor does the unfiling.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/scene/world.h"

namespace tide {
namespace {

// Depth first, with an object's own components ahead of its children's. The starting object is
// taken even when inactive, and children are judged by their own switch, so a search below an
// inactive root still finds the parts that are switched on. A child switched off hides its whole
// subtree.
void CollectComponents(const Object& object, Among among, std::vector<Component*>& found) {
    found.insert(found.end(), object.Components().begin(), object.Components().end());
    for (const Object* child : object.Children()) {
        if (among == Among::All || child->IsActiveSelf()) CollectComponents(*child, among, found);
    }
}

}  // namespace

Object::Object(std::string name, Object* parent) : name_(std::move(name)), parent_(parent) {
    World& world = Static<World>();
    id_ = world.NewId();
    space_ = parent;
    active_ = !parent || parent->active_;
    // Siblings() goes by parent_, which the initializer list has already set.
    Siblings().push_back(this);
    world.byName.Add(name_, *this);
    ++world.objectCount;
}

// Each child takes itself out of children_ in its own destructor, which is what ends the loop over
// them.
Object::~Object() {
    Expire();
    while (!children_.empty()) delete children_.back();
    World& world = Static<World>();
    while (!components_.empty()) {
        const Component* component = components_.back();
        components_.pop_back();
        // Must come before the delete, because the index finds the file through the component's
        // dynamic type and id.
        world.byClass.Remove(*component);
        delete component;
    }
    std::erase(Siblings(), this);
    world.byName.Remove(name_, *this);
    world.byTag.Remove(tag_, *this);
    --world.objectCount;
}

Object& Object::Create(std::string name, Vec3 position) {
    auto* object = new Object(std::move(name), nullptr);
    object->SetLocalPosition(position);
    return *object;
}

Object& Object::AddChild(std::string name, Vec3 localPosition) {
    auto* child = new Object(std::move(name), this);
    child->SetLocalPosition(localPosition);
    return *child;
}

void Object::Adopt(Component* component) {
    World& world = Static<World>();
    component->object_ = this;
    // The id has to be set before the component is filed, as the index sorts by it.
    component->id_ = world.NewId();
    components_.push_back(component);
    world.byClass.Add(*component);
    // On an inactive object the component waits until SpreadActive gathers it.
    if (active_) world.Settle({component});
}

void Object::SetName(std::string name) {
    ObjectIndex& index = Static<World>().byName;
    // The index finds the entry by its old name, so this must precede the assignment.
    index.Remove(name_, *this);
    name_ = std::move(name);
    index.Add(name_, *this);
}

void Object::SetTag(std::string_view tag) {
    ObjectIndex& index = Static<World>().byTag;
    index.Remove(tag_, *this);
    tag_ = tag;
    // Untagged objects are not filed, so a search for that tag finds none of them, and removing
    // one from the index does nothing.
    if (tag_ != kUntagged) index.Add(tag_, *this);
}

void Object::SetLayer(Layer layer) {
    if (std::exchange(layer_, layer) != layer) Invalidate();
}

void Object::SetActive(bool active) {
    activeSelf_ = active;
    RefreshActive();
}

void Object::RefreshActive() {
    std::vector<Ref<Component>> affected;
    SpreadActive(affected);
    if (!affected.empty()) Static<World>().Settle(std::move(affected));
}

void Object::SpreadActive(std::vector<Ref<Component>>& affected) {
    // A child that is switched on under an inactive parent is still inactive.
    const bool active = activeSelf_ && !dying_ && (!parent_ || parent_->active_);
    // Descendants depend on this object only through active_, so if it did not change, theirs are
    // already right.
    if (std::exchange(active_, active) == active) return;
    // Routines compare this count with the one at their start, so switching an object off and on
    // again still ends them.
    if (!active) ++deactivations_;
    affected.insert(affected.end(), components_.begin(), components_.end());
    for (Object* child : children_) child->SpreadActive(affected);
}

void Object::SpreadMove() {
    // Most components ignore moves, and a crowd's walk would otherwise spend its time looking each one up.
    for (std::size_t index = 0; index < components_.size(); ++index) {
        // Components from the 65th on have no bit, as a shift by 64 would be undefined; with 0
        // they are told of every move.
        const std::uint64_t bit = index < 64 ? std::uint64_t{1} << index : 0;
        if (deafComponents_ & bit) continue;
        components_[index]->OnMoved();
        if (components_[index]->deafToMoves_) deafComponents_ |= bit;
    }
    for (Object* child : children_) child->Invalidate();
}

bool Object::IsDoomed() const {
    return doomed_ || (parent_ && parent_->IsDoomed());
}

void Object::KeepAcrossScenes() {
    SetParent(nullptr);
    // Set last, because SetParent clears the flag when the parent changes.
    persistent_ = true;
}

Object& Object::Root() {
    return parent_ ? parent_->Root() : *this;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void Object::SetParent(Object* parent, Keep keep) {
    if (parent == parent_) return;
    // A cycle would make the recursive walks up and down the tree endless.
    if (parent && parent->IsWithin(*this)) {
        Log::Error("'{}' cannot become a child of '{}', which is a part of it.", name_, parent->name_);
        return;
    }
    // Read before relinking, while the old parent still determines them.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    // Siblings() follows parent_, so the object must leave the old list before parent_ changes and
    // join the new one after.
    std::erase(Siblings(), this);
    space_ = parent_ = parent;
    persistent_ = false;
    Siblings().push_back(this);
    Invalidate();

    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 inherited = parent ? parent->WorldScale() : Vec3(1);
        // World scale 2 under a parent of scale 4 becomes local scale 0.5. If the parent is flat
        // on some axis, the division is impossible and the local scale stays as it was.
        if (inherited.x * inherited.y * inherited.z != 0) SetLocalScale(scale / inherited);
    }
    RefreshActive();
}

std::vector<Object*>& Object::Siblings() const {
    return parent_ ? parent_->children_ : Static<World>().roots;
}

int Object::SiblingIndex() const {
    const std::vector<Object*>& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    std::vector<Object*>& siblings = Siblings();
    std::erase(siblings, this);
    // Clamped to the size after the removal: of three siblings, index 9 becomes 2, the last place,
    // and a negative index becomes the first.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

// "Body/Head" splits at 4 into "Body" and "Head", and the rest is searched below the match. If
// several children are called "Body", the next is tried when one has no "Head".
Object* Object::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Object* child : children_) {
        if (child->name_ != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        if (Object* found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// A match deep below an earlier child wins over a direct child that comes later.
Object* Object::FindDescendant(std::string_view name) const {
    for (Object* child : children_) {
        if (child->name_ == name) return child;
        if (Object* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

std::vector<Component*> Object::ComponentsInChildren(Among among) const {
    std::vector<Component*> found;
    CollectComponents(*this, among, found);
    return found;
}

void Destroy(Object* object, float delay) {
    if (object) Destroy(*object, delay);
}

void Destroy(Object& object, float delay) {
    Static<World>().Doom(object, delay);
}
void Destroy(Component& component) {
    Static<World>().Doom(component);
}

void DestroyChildren(Object& parent) {
    // Walks a copy, since Children() is the live list and would shift if a child left it
    // meanwhile.
    for (Object* child : std::vector(parent.Children())) {
        child->SetActive(false);
        Destroy(*child);
    }
}

}  // namespace tide
