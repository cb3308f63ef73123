/*
 * Builds the harbor, the bridge, a moored ship and a wreck on root objects that the caller
 * supplies. All but the wreck spring up on the trigger "Bought", which MakeRising sets up.
 */
#include "content/art/effects.h"
#include "content/art/palette.h"
#include "content/art/ships/ship_models.h"
#include "content/prefabs/village/buildings.h"
#include "content/prefabs/village/site_parts.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_source.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/core/data/tags.h"

namespace tide::village {

void BuildHarbor(Object& root, Vec3 padPlace) {
    MakeBuilding(root, HarborMesh(), {2.8f, 2, 1});
    AddStorePad(root, StoreScript::StoreType::Harbor, "anchor", root.ToLocal(padPlace));
}

// It rises like a building but skips MakeBuilding, whose obstacle would keep walkers off the deck.
void BuildBridge(Object& root, float length) {
    MakeRising(root).Add<MeshRenderer>(BridgeMesh(length)).castsShadow = false;
    root.SetTag(tags::kGround);
    root.SetLayer(layers::kGround);
    // The box is centred on the origin, so twice the deck's height brings its top face level with
    // the deck.
    root.Add<BoxCollider>(Vec3(length, 2 * kBridgeDeckHeight, kBridgeWidth));
    root.Add<NavSurface>();
}

void BuildMooredShip(Object& root) {
    Object& model = MakeRising(root);
    AddModel(model, "Hull", ModelShip(ShipLook::Gull).mesh).castsShadow = false;
    StateMachine machine;
    // The first and last keys are alike, so the loop has no jump. The hull is highest at 1.7
    // seconds but rolls furthest at 2.5, which keeps the two motions out of step.
    machine.Add("Afloat", Clip(5)
                              .Loop()
                              .Rotation("Hull", {{0, {0, 0, -1.5f}}, {2.5f, {0.8f, 0, 1.5f}}, {5, {0, 0, -1.5f}}})
                              .Position("Hull", {{0, {}}, {1.7f, kUp * 0.08f}, {5, {}}}));
    model.Add<Animator>(std::move(machine)).posesOnDemand = true;
}

void BuildWreck(Object& root) {
    Renderer& hull = AddModel(root, "Hull", BareHullMesh(ShipLook::Gull), kUp * -0.25f);
    hull.object().SetLocalRotation(Euler(-7, 8, -14));
    hull.material.tint = Color::Hex(0x9A8C88);
    hull.castsShadow = false;
    AddModel(root, "Wreckage", WreckageMesh()).castsShadow = false;
    Place(effects::Smoke(palette::kSmoke), {0.3f, 1.2f, -1.2f}, 0, &root);
}

}  // namespace tide::village
