#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace tide {

class Fields;
class Object;
class Slider;

struct GridObject {
    Ref<Object> gridObject;
    int objectHealth = 0;
    bool objectDestroyed = false;

    void Describe(Fields& fields);
};

/// One area of the island: blocked, then active while its obstacles are broken, then open.
/// The file holds nothing of use for its objects; they are bound to the scene again after each load.
struct GridData {
    Ref<Object> grid;
    bool gridUnlocked = false;
    bool gridCleaned = false;
    bool gridActive = false;
    int gridHealth = 0;  ///< The hits still needed; 0 before it is armed.
    Ref<Object> gridCanvas;
    Ref<Slider> gridHealthSlider;
    std::vector<GridObject> gridsObjects;
    std::vector<Ref<Object>> resources;  ///< Shown once it is open.
    Ref<Object> barrier;                 ///< Keeps everyone out until it is open.

    void Describe(Fields& fields);
};

struct GridsCollection {
    std::vector<GridData> grids;

    void Describe(Fields& fields);
};

}  // namespace tide
