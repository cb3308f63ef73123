/*
 * Assembles a weapon store, an armor store and a lumber camp, each on a root object that the
 * caller supplies. Each one starts as a building that springs up when bought, and gets a store pad
 * in front. The camp goes further: its container is given the log pile, the waiting place, one
 * tree and the recipe for its worker, and the warehouse window and the counter are then tied to
 * that container. The worker's recipe is handed over as a function, not called here.
 */
#include "content/art/effects.h"
#include "content/art/figures/figures.h"
#include "content/art/palette.h"
#include "content/prefabs/nodes/nodes.h"
#include "content/prefabs/pickups/drops.h"
#include "content/prefabs/village/buildings.h"
#include "content/prefabs/village/site_parts.h"
#include "content/windows/village/village_windows.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/ui/text.h"
#include "game/core/data/tags.h"
#include "game/economy/lumberjack/lumber_jack.h"
#include "game/economy/lumberjack/resource_container.h"
#include "game/economy/nodes/resource_script.h"

namespace tide::village {
namespace {

// The worker's capacity and the warehouse window both take this number, so the two can't drift
// apart.
constexpr int kWorkerLoad = 4;

void BuildWorker(Object& root) {
    const Figure figure = BuildLumberjack(root);
    root.SetLayer(layers::kZone);
    root.Add<RigidBody>(Motion::Kinematic);
    root.Add<SphereCollider>(1, kUp).SetTrigger();

    LumberJack& worker = root.Add<LumberJack>();
    worker.navMeshAgent = root.Add<NavAgent>();
    worker.navMeshAgent->speed = 2.8f;
    worker.animator = figure.animator;
    // The animation event calls this very component, so the worker has to exist before the
    // animator is bound.
    worker.animator->Bind("ChopTheTree", &worker, &LumberJack::ChopTheTree);
    AddWorkNoise(*worker.animator, "chop");
    worker.maxCapacity = kWorkerLoad;
    worker.resourcePrefab = GoodsPrefab("Wood");
}

/// A pyramid of logs, from its bottom row up.
std::vector<Ref<Object>> AddLogPile(Object& model) {
    constexpr int kBottomRow = 5, kRows = 3;
    constexpr float kPitch = 0.46f;
    std::vector<Ref<Object>> pile;
    for (int row = 0; row < kRows; ++row) {
        for (int i = 0; i < kBottomRow - row; ++i) {
            // Taking off half the row's width centres each row: the five logs at the bottom start
            // at -0.92, the four above them at -0.69, half a pitch further in and so over the
            // gaps.
            const Vec3 place((i - (kBottomRow - row - 1) / 2.0f) * kPitch, 0.33f + row * 0.39f, -0.65f);
            pile.emplace_back(AddModel(model, "Log", StoredLogMesh(), place).object());
        }
    }
    return pile;
}

}  // namespace

void BuildTradeStore(Object& root) {
    MakeBuilding(root, TradeStoreMesh());
    AddStorePad(root, StoreScript::StoreType::Weapon, "Money");
}

void BuildArmorStore(Object& root) {
    MakeBuilding(root, ArmorStoreMesh());
    AddStorePad(root, StoreScript::StoreType::Armor, "shield");
}

void BuildLumberCamp(Object& root, Vec3 hutPlace, Vec3 treePlace) {
    Object& model = MakeBuilding(root, WarehouseMesh());
    // The places of the hut and the tree come in world space, while children are placed in the
    // root's own space.
    const Vec3 hut = root.ToLocal(hutPlace);
    AddModel(model, "Hut", LumberHutMesh(), hut);
    Place(effects::Smoke(), hut + kHutChimneyTop, 0, &model).SetLocalScale(0.5f);
    // MakeBuilding keeps walkers off the ground around the root only, so the hut needs an obstacle
    // of its own.
    root.AddChild("HutFootprint", hut).Add<NavObstacle>(kFootprint, kUp);

    ResourceContainer& container = root.AddChild("Container", {0, 0.6f, -0.8f}).Add<ResourceContainer>();
    container.capacity = 36;
    container.pile = AddLogPile(model);
    container.waitingTransform = root.AddChild("WaitingPlace", hut - kForward * 2.4f);
    container.resourceCollector = {"Lumberjack", BuildWorker};
    // His tree throws the kind of loot that he picks up, or it would pile up around him.
    container.resources = {
        Place(TreePrefab(LootPrefab("Wood")), root.ToLocal(treePlace), 0, &root).Get<ResourceScript>()};

    StoreScript& station = AddStorePad(root, StoreScript::StoreType::WareHouse, "warehouse");
    station.window = AddWarehouseWindow(root, container, kWorkerLoad);
    container.collectedResourceText = AddCounter(root, "Counter", {0, 3, 0.2f}, "Wood").text;
}

}  // namespace tide::village
