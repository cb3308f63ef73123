/*
 * Assembles the battery shop: the counter with its two rows of holders, the charger, the money pad
 * and the two queues of clients. BuildBatteryShop adds the BatteryShop component early, because
 * the later steps fill its fields or refer to it. The holders and the queues take their x from the
 * same lane constants, so each line of clients keeps in step with its row on the counter. Clients
 * are not built here but come from a prefab that the queue controller holds.
 */
#include "game/economy/battery_shop/battery_shop.h"

#include "content/art/figures/figures.h"
#include "content/prefabs/pickups/drops.h"
#include "content/prefabs/village/buildings.h"
#include "content/prefabs/village/site_parts.h"
#include "content/windows/kit/kit.h"
#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_source.h"
#include "engine/render/renderer.h"
#include "game/core/data/tags.h"
#include "game/economy/battery_shop/battery_charger.h"
#include "game/economy/battery_shop/clients_script.h"

namespace tide::village {
namespace {

/// Where the two queues meet the counter, along x.
constexpr float kGiveLane = -1.1f, kTakeLane = 0.15f;
constexpr Vec3 kMoneyPad{2.1f, 0, -3.1f};

void BuildBattery(Object& root) {
    root.Add<MeshRenderer>(BatteryCaseMesh());
    // The cell is a model apart from the case, so it can be recoloured alone. It starts in the
    // danger colour, and the charger carries the material for a charged one.
    Renderer& cell = AddModel(root, "Cell", BatteryCellMesh());
    cell.material.tint = palette::kDanger.Shade(0.8f);
    root.Add<BatteryScript>().cell = cell;
}

void BuildVisitor(Object& root) {
    ClientsScript& client = root.Add<ClientsScript>();
    // The look is drawn when a visitor is built and not when the prefab is made, so clients of one
    // prefab can differ.
    client.animator = BuildClient(root, Random().Range(0, kClientLooks)).animator;
    client.parent = root;
    client.battery = {"Battery", BuildBattery};
    client.moneyPrefab = GoodsPrefab("Cash");
    client.navMeshAgent = root.Add<NavAgent>();
    client.navMeshAgent->speed = 2.6f;
    // Nobody may jostle a client out of his place in the queue.
    client.navMeshAgent->avoidsOthers = false;
}

std::vector<Ref<Object>> AddRowOfPlaces(Object& parent, const std::string& name, Vec3 middle, int count, float pitch) {
    std::vector<Ref<Object>> places;
    for (int i = 0; i < count; ++i) {
        // Centres the row on `middle`. Three places at a pitch of 0.34 lie at -0.34, 0 and 0.34,
        // and two would lie half a pitch to each side; dividing by an integer 2 would push even
        // rows off centre.
        places.emplace_back(parent.AddChild(name, middle + kRight * ((i - (count - 1) / 2.0f) * pitch)));
    }
    return places;
}

std::vector<Ref<QueueScript>> AddQueue(Object& parent, float lane, int length) {
    std::vector<Ref<QueueScript>> queue;
    for (int i = 0; i < length; ++i) {
        // Index 0 is the front of the queue: z runs -2.1, -3.4, -4.7, away from the counter.
        queue.emplace_back(parent.AddChild("QueuePlace", {lane, 0, -2.1f - 1.3f * i}).Add<QueueScript>());
    }
    return queue;
}

BatteryCharger& AddCharger(Object& root, Object& model, Vec3 place) {
    // Sockets and gauges both take their number from the charger's own constant, so the two lists
    // match index by index.
    constexpr int kSockets = BatteryCharger::kFullCount;
    // The same `place` is used here under the root and below under the model, so the charger
    // stands on its footprint only while the model has no offset of its own.
    root.AddChild("ChargerFootprint", place).Add<NavObstacle>(Vec3(2.2f, 2, 1.5f), kUp);
    Object& station = AddModel(model, "Charger", ChargerMesh(), place).object();
    AddModel(station, "Sails", MillSailsMesh(), kChargerSailsPivot).object().SetLocalScale(0.75f);
    StateMachine machine;
    // A full turn ends in the pose it began with, and linear easing keeps the speed even across
    // the seam of the loop.
    machine.Add("Turn", Clip(2).Loop().Rotation("Sails", {{0, {}}, {2, {0, 0, 360}, Ease::Linear}}));
    station.Add<Animator>(std::move(machine)).posesOnDemand = true;

    BatteryCharger& charger = station.Add<BatteryCharger>();
    charger.batteriesTransforms = AddRowOfPlaces(station, "Socket", kChargerShelf, kSockets, 0.4f);
    charger.chargedBatteryMaterial = {.tint = palette::kSuccess, .emission = palette::kSuccess.Shade(0.35f)};
    Object& gauges = MakeRow(AddWorldCanvas(station, "Gauges", {0, 0.35f, -0.95f}, {100, 14}), 3);
    for (int i = 0; i < kSockets; ++i) {
        Image& gauge = AddImage(gauges, "Gauge", Sized(16, 10), {}, palette::kEnergy);
        gauge.solid = true;
        gauge.fillAmount = 0;
        charger.batteryIndicators.emplace_back(gauge);
    }
    return charger;
}

void AddMoneyPad(BatteryShop& shop) {
    constexpr int kLayers = 2;
    constexpr Vec3 kTill{0.35f, 0, 1.4f};
    Object& pad = AddPad(shop.object(), "Money", tags::kMoneyHolder, kMoneyPad, "cash", palette::kSuccess).zone;
    AddModel(pad, "Till", TillMesh(), kTill);
    for (int row = 0; row < 2 * kLayers; ++row) {
        // Rows run in pairs, the lower layer first: row / 2 is the layer and row % 2 the side.
        // Rows 0 and 1 lie at z = 1.6 and 1.2, and rows 2 and 3 repeat that 0.15 higher. With
        // three places to a row this makes 12, listed from the bottom up.
        const Vec3 middle(kTill.x, kTillTop + 0.07f + 0.15f * (row / 2), kTill.z + 0.2f - 0.4f * (row % 2));
        for (const auto& place : AddRowOfPlaces(pad, "MoneyPlace", middle, 3, 0.66f)) {
            shop.moneyGoTransforms.push_back(place);
        }
    }
}

}  // namespace

void BuildBatteryShop(Object& root, Vec3 chargerPlace, Vec3 jettyPlace) {
    Object& model = MakeBuilding(root, BatteryShopMesh());
    BatteryShop& shop = root.Add<BatteryShop>();
    shop.batteryHolders = AddRowOfPlaces(root, "EmptyHolder", kBatteryCounter + kRight * kGiveLane, 3, 0.34f);
    shop.chargedBatteryHolders = AddRowOfPlaces(root, "ChargedHolder", kBatteryCounter + kRight * kTakeLane, 3, 0.34f);
    // The charger's place is given in the world, but its parts are children of the building, hence
    // the conversion.
    shop.charger = AddCharger(root, model, root.ToLocal(chargerPlace));
    AddMoneyPad(shop);

    Object& queues = root.AddChild("Queues");
    queues.SetTag(tags::kQController);
    QueueController& controller = queues.Add<QueueController>();
    controller.batteryShop = shop;
    controller.clientsPrefab = {"Client", BuildVisitor};
    // Clients arrive and leave 0.6 to either side of the jetty's place, so the two points are 1.2
    // apart and those coming do not appear where others go.
    controller.clientsStartPosition = queues.AddChild("Arrival", root.ToLocal(jettyPlace) + kForward * 0.6f);
    controller.exitPosition = queues.AddChild("Departure", root.ToLocal(jettyPlace) - kForward * 0.6f);
    controller.queueForBattery = AddQueue(queues, kGiveLane, 3);
    controller.queueFromBattery = AddQueue(queues, kTakeLane, 2);
}

}  // namespace tide::village
