/*
 * Shows every bridge whose record is active and gives it its finished materials, by pairing
 * records with scene objects through their ids.
 */
#include "game/economy/legacy/bridges_controller.h"

#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"

namespace tide {

// Each entry must have a renderer, as it is used without a test.
void MaterialChangerScript::ChangeMaterial() {
    for (const MeshRendererMaterials& entry : meshes) entry.meshRenderers->material = entry.materials;
}

void BridgesController::CheckForActivatedBridge() {
    for (const Bridge& record : bridgesData.buildings) {
        for (const BridgesContainer& container : bridges) {
            if (!record.isActive || container.bridgeId != record.buildingID) continue;
            // An unset bridge is reported and passed over, so the remaining ones still appear.
            if (!container.bridge) {
                Log::Error("BridgesController: bridge {} has nothing to show", record.buildingID);
                continue;
            }
            container.bridge->SetActive(true);
            // The changer is optional; a bridge without one keeps its materials.
            if (auto* changer = container.bridge->Get<MaterialChangerScript>()) changer->ChangeMaterial();
        }
    }
}

}  // namespace tide
