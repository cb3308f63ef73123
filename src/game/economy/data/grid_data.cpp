/*
 * Lists the stored fields of the island's areas and their obstacles. Scene objects keep their
 * keys, but a null local is passed in place of the real reference, so reading or writing a record
 * leaves the bound objects untouched.
 */
#include "game/economy/data/grid_data.h"

#include "engine/scene/object.h"
#include "engine/storage/fields.h"

namespace tide {
namespace {

void DescribeSceneObject(Fields& fields, std::string_view key) {
    Object* unsaved = nullptr;
    fields(key, unsaved);
}

}  // namespace

void GridObject::Describe(Fields& fields) {
    DescribeSceneObject(fields, "gridObject");
    fields("objectHealth", objectHealth);
    fields("objectDestroyed", objectDestroyed);
}

void GridData::Describe(Fields& fields) {
    DescribeSceneObject(fields, "grid");
    fields("gridUnlocked", gridUnlocked);
    fields("gridCleaned", gridCleaned);
    fields("gridActive", gridActive);
    fields("gridHealth", gridHealth);
    DescribeSceneObject(fields, "gridCanvas");
    DescribeSceneObject(fields, "gridHealthSlider");
    fields("gridsObjects", gridsObjects);
    // Sized like the real list, so a record written for three resources has three null entries.
    std::vector<Object*> unsaved(resources.size());
    fields("resources", unsaved);
}

void GridsCollection::Describe(Fields& fields) {
    fields("grids", grids);
}

}  // namespace tide
