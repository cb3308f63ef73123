/*
 * Puts up the village from the building catalogue. PlaceVillage walks the loaded entries, finds
 * the plan with the same name and hands both to PlaceSite, which makes the finished building,
 * switched off, and beside it the buy zone that stands there while it is on sale. The resulting
 * records go into the BuildingsManager on the "Buildings" root. The resource store is outside this
 * path: it has no catalogue entry and is placed directly.
 */
#include "content/scenes/home/home_village.h"

#include "content/art/effects.h"
#include "content/art/terrain/scenery.h"
#include "content/prefabs/combat/defences.h"
#include "content/prefabs/village/buildings.h"
#include "content/prefabs/village/site_parts.h"
#include "content/scenes/home/home_layout.h"
#include "content/windows/kit/kit.h"
#include "content/windows/village/village_windows.h"
#include "engine/core/log.h"
#include "engine/feedback/feedback_player.h"
#include "engine/render/renderer.h"
#include "game/core/data/all_items_data.h"
#include "game/economy/buildings/buildings_manager.h"

namespace tide {
namespace {

using namespace village;

/// How one building of the catalogue stands on the island.
struct Plan {
    // Must equal the name in the catalogue, because PlaceVillage looks the plan up by it. A plan
    // whose name the catalogue lacks is simply not used.
    std::string_view name;
    home::Site site;
    std::string icon;  ///< On its buy zone; empty for one that is never on sale.
    std::function<void(Object& root, Building_Scriptable& building)> build;
    /// Fills an object at the building's place with what is seen there while it is on sale.
    std::function<void(Object& root)> buildPlot = [](Object& root) { root.Add<MeshRenderer>(BuildingPlotMesh()); };
};

// Fits a builder that has no use for the catalogue entry into Plan::build. The arguments are
// captured by value, so the table holds its own copies: Plain(BuildBridge, kBridgeLength) becomes
// a function that calls BuildBridge(root, kBridgeLength).
template <class Build, class... Args>
auto Plain(Build build, Args... args) {
    return [=](Object& root, Building_Scriptable&) { build(root, args...); };
}

void BuildFromPrefab(Object& root, const Prefab& prefab) {
    Place(prefab, {}, 0, &MakeRising(root));
}

// Takes the same length as the BuildBridge entry, so that the piles on sale and the finished
// bridge cover one span.
void BuildBridgePiles(Object& root) {
    root.Add<MeshRenderer>(BridgePilesMesh(home::kBridgeLength)).castsShadow = false;
}

// The wreck and the ship share one site and one builder. The wreck is sold there and shows
// BuildWreck as its plot; the ship has no icon, so it gets no zone. The harbor passes an empty
// function because leaving the field out would bring in the default plot mesh.
std::vector<Plan> Plans() {
    using namespace home;
    return {
        {"WorkBench", kWorkbench, "workbench", BuildWorkbench},
        {"Wreck", kPlayerShip, "repair", Plain(BuildMooredShip), BuildWreck},
        {"IronPress", kIronPress, "press", BuildIronPress},
        {"IronMiner", kIronMiner, "miner", Plain(BuildIronMiner)},
        {"Sawmill", kSawmill, "sawmill", BuildSawmill},
        {"TradeStore", kTradeStore, "store", Plain(BuildTradeStore)},
        {"Lumberjack", kWarehouse, "lumberjack", Plain(BuildLumberCamp, kLumberjack.position, kTrees.back())},
        {"Ship", kPlayerShip, "", Plain(BuildMooredShip)},
        {"Kiln", kKiln, "kiln", Plain(BuildKiln)},
        {"BatteryShop", kBatteryShop, "battery", Plain(BuildBatteryShop, kBatteryCharger, kClientJetty)},
        {"ArmorStore", kArmorStore, "armor_store", Plain(BuildArmorStore)},
        {"ArmyPost", kArmyPost, "soldier", Plain(BuildFromPrefab, ArmyPostPrefab())},
        {"Harbor", kHarbor, "anchor", Plain(BuildHarbor, kHarbor.zone), [](Object&) {}},
        {"Bridge", kBridge, "bridge", Plain(BuildBridge, kBridgeLength), BuildBridgePiles},
        {"FirstTower", kTowers[0], "tower", Plain(BuildFromPrefab, DefenceTowerPrefab(0))},
        {"SecondTower", kTowers[1], "tower", Plain(BuildFromPrefab, DefenceTowerPrefab(1))},
    };
}

// The building and its zone are siblings under the parent, so either can be switched on or off
// without the other.
BuildingObject PlaceSite(Object& parent, const Plan& plan, Building_Scriptable& building) {
    Object& root = parent.AddChild(building.name, plan.site.position);
    plan.build(root, building);
    root.SetActive(false);
    BuildingObject site{building.name, root, nullptr, &building};
    // Such a record leaves with buildingZone still null, which its readers have to allow for.
    if (plan.icon.empty()) return site;

    // The sign stands behind the pad, clear of the hero's head.
    constexpr Vec3 kSignPlace{0, 1.2f, 2.2f};
    Object& zone = parent.AddChild(building.name + "Zone", plan.site.zone);
    MakeBuyZone(zone, building, plan.icon, kSignPlace);
    // A child's place is relative to the zone, hence the subtraction: a site at z 5 with its zone
    // at z 2 puts the plot at 3, back on the site. As the zone's child it also comes and goes with
    // it.
    plan.buildPlot(zone.AddChild("Plot", plan.site.position - plan.site.zone));
    site.buildingZone = zone;
    return site;
}

// The root destroys itself after 4 seconds and takes both effects along, so whoever spawns it has
// nothing to clear up.
void BuildCompletionEffect(Object& root) {
    Place(effects::Poof(), kUp * 0.5f, 0, &root).SetLocalScale(2.2f);
    Place(effects::Confetti(), kUp * 2.5f, 0, &root);
    Destroy(root, 4);
}

/// Stands from the first day, as the tutorial sells wood at it.
void PlaceResourceStore(Object& parent) {
    using namespace scenery;
    const home::Site& site = home::kResourceStore;
    Object& cart = parent.AddChild("ResourceStore", site.position);
    // Only the cart model gets the heading. The crates, barrel and sign are set along the unturned
    // axes, so a new heading means checking their offsets too.
    PlaceProp(cart, Cart(), {}, site.heading);
    PlaceProp(cart, Crates(), {-0.2f, 0, 1.6f}, 15);
    PlaceProp(cart, Barrel(), {0.2f, 0, -1.5f});
    // Hung on the parent and not on the cart, since the zone is given in the same space as the
    // site's position.
    AddStorePad(parent, StoreScript::StoreType::ResourceStore, "store", site.zone);
    Object& sign = AddBubble(cart, "Sign", {0, 2.6f, 0}, {190, 44});
    AddLabel(sign, "store.resources", Filling({10, 4}), kBodyText.OneLine());
}

}  // namespace

void PlaceVillage() {
    Object& root = Object::Create("Buildings");
    BuildingsManager& manager = root.Add<BuildingsManager>();
    manager.allItemsData = &AllItemsData::Load();
    manager.buildingsData = &BuildingsDataContainer_Scriptable::Load();
    manager.buildingCompletedParticle = {"BuildingCompleted", BuildCompletionEffect};
    manager.feedBacks = root.Add<FeedbackPlayer>();
    manager.feedBacks->steps = {feedback::CameraShake{.amplitude = 0.15f}, feedback::Haptic{}};

    const std::vector<Plan> plans = Plans();
    // Taken by reference because PlaceSite keeps the address of the entry. The catalogue's list
    // must not be resized or copied over afterwards.
    for (Building_Scriptable& building : manager.buildingsData->buildingsData) {
        const auto plan = std::ranges::find(plans, building.name, &Plan::name);
        if (plan == plans.end()) {
            // An entry without a plan is reported and passed over, and the rest of the village is
            // still built.
            Log::Error("buildings.json: the island has no site for '{}'.", building.name);
        } else {
            manager.buildingObjects_Container.buildingObjects.push_back(PlaceSite(root, *plan, building));
        }
    }
    AddBuildingUpgradeWindow(root);
    PlaceResourceStore(root);
}

}  // namespace tide
