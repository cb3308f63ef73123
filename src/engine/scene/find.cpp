/*
 * Passes each search on to the one shared World, whose indexes the objects themselves update as
 * they change, so that no search walks the hierarchy.
 */
#include "engine/scene/find.h"

#include "engine/core/statics.h"
#include "engine/scene/world.h"

namespace tide {

Object* FindWithTag(std::string_view tag) {
    return Static<World>().byTag.First(tag, Among::Active);
}
std::vector<Object*> FindAllWithTag(std::string_view tag) {
    return Static<World>().byTag.All(tag, Among::Active);
}
Object* FindNamed(std::string_view name, Among among) {
    return Static<World>().byName.First(name, among);
}
std::vector<Object*> FindAllNamed(std::string_view name, Among among) {
    return Static<World>().byName.All(name, among);
}
std::vector<Object*> RootObjects() {
    // Returned by value, so a caller may create or reparent objects while walking the result.
    return Static<World>().roots;
}
int ObjectCount() {
    return Static<World>().objectCount;
}

std::vector<Component*> FindComponents(const std::type_info& type, bool (*isMatch)(Component*), Among among) {
    return Static<World>().byClass.All(type, isMatch, among);
}

}  // namespace tide
