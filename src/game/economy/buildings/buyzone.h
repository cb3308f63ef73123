#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tide {

class BuildingsManager;
class Image;
class Text;
struct Building_Scriptable;

/// The row that shows one missing material.
struct RequiredMaterials {
    Ref<Object> materialsParent;
    Ref<Text> requiredMaterial_Text;
    Ref<Image> materialImage;
};

/// Where the player stands to pay for a building. It shows what is missing, and completes the building once paid.
class Buyzone : public Component {
public:
    Building_Scriptable* buildingData = nullptr;
    Ref<Object> buildingCanvas;
    std::vector<RequiredMaterials> requiredMaterialsGo;

    /// Fills and shows the rows.
    void SetData();
    /// Call after each payment.
    void SetCountResources();
    bool AreMaterialsEqual() const;

private:
    std::size_t RowCount() const;
};

}  // namespace tide
