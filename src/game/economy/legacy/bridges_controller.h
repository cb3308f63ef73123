#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "game/economy/data/legacy_purchases.h"

namespace tide {

class Renderer;

struct MeshRendererMaterials {
    Ref<Renderer> meshRenderers;
    Material materials;
};

/// Gives a bought object its finished look.
class MaterialChangerScript : public Component {
public:
    std::vector<MeshRendererMaterials> meshes;

    void ChangeMaterial();
};

struct BridgesContainer {
    Ref<Object> bridge;
    Ref<Object> buyZone;
    int bridgeId = 0;
};

/// Holds the records of the bridges that the older buy zones sell, and shows those that are bought.
/// The navigation mesh takes in a bridge by itself when it is shown.
class BridgesController : public Component {
public:
    BridgesData bridgesData;
    std::vector<BridgesContainer> bridges;

    void CheckForActivatedBridge();

private:
    void OnStart() override { CheckForActivatedBridge(); }
};

}  // namespace tide
