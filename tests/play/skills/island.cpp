/*
 * Runs the home island mostly by standing the hero on the right spot until the game's own state
 * shows the result. Buildings are looked up by name: BuildingNamed gives the data entry, and Entry
 * uses its ID to find the object and buy zone in the scene. Paying, producing and collecting
 * repeat StandAt each frame under a finishing condition, while windows are worked by taps once
 * OpenStation or a walk has brought him there.
 */
#include "tests/play/skills/island.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/find.h"
#include "engine/storage/enum_names.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/game_data.h"
#include "game/core/data/tags.h"
#include "game/economy/battery_shop/battery_shop.h"
#include "game/economy/buildings/buildings_manager.h"
#include "game/economy/grid/grid_unlocker.h"
#include "game/economy/lumberjack/resource_container.h"
#include "game/economy/production/item_generator.h"
#include "game/economy/production/item_processor.h"
#include "game/economy/stores/store_script.h"
#include "tests/play/autoplayer.h"
#include "tests/play/skills/gathering.h"

namespace tide {
namespace {

constexpr float kOnPad = 0.6f;
constexpr float kBesideObstacle = 1.8f;

// Goes from name to ID to the manager's entry, so an unknown name already throws in BuildingNamed.
const BuildingObject& Entry(std::string_view name) {
    return *FindFirst<BuildingsManager>()->GetBuilding(BuildingNamed(name).buildingID);
}

/// Plays one frame of walking up to a place, or of standing there.
void StandAt(Autoplayer& player, Vec3 place, float reach = kOnPad) {
    if (player.DistanceTo(place) > reach) return player.StepToward(place);
    player.LiftFinger();
}

// True while some material is both still owed and in hand. With 10 wood owed and none owned, but 5
// stone owed and 3 owned, it holds until those 3 stones are paid.
bool CanPayAnyOf(const Building_Scriptable& building) {
    return std::ranges::any_of(building.resourceRequired, [&](const BuildingRequiredMaterials& material) {
        return building.GetRemaining(material.resourceType) > 0 && Owned(EnumName(material.resourceType)) > 0;
    });
}

/// What a machine of either kind holds and wants.
struct MachineState {
    std::string product;
    int coming = 0;  ///< Products that are ready or in the making.
    // Needs both room in the machine and input in the hero's possession.
    bool takesMore = false;
};

MachineState Inspect(const Object& machine) {
    if (const auto* processor = machine.Get<ItemProcessor>()) {
        // Counts each input as one product to come, together with the output that lies ready.
        return {processor->outputResourceName, processor->CurrentInput() + processor->CurrentOutput(),
                processor->CurrentInput() < processor->maxInput && Owned(processor->inputResourceName) > 0};
    }
    const ItemGenerator& station = *machine.Get<ItemGenerator>();
    // Without a reciever the station takes no input: its product is the item itself, and the other
    // fields keep their defaults, so Produce just waits at the output.
    if (!station.reciever) return {station.itemPrefab.name};
    // An item being moved or transformed is counted as one more: with 2 waiting, 1 finished and
    // the station busy, 4 are coming.
    const bool isBusy = station.transforming || station.collecting;
    // He must own more than one, so with a single piece left the station counts as taking no more.
    return {station.changedItemPrefab.name, station.currentCount + station.transformedCount + (isBusy ? 1 : 0),
            station.currentCount < station.maxCapacity && Owned(station.itemPrefab.name) > 1};
}

}  // namespace

Building_Scriptable& BuildingNamed(std::string_view name) {
    // Returns a reference into the shared data, not a copy, so callers see levels and payments
    // change while they hold it.
    auto& buildings = BuildingsDataContainer_Scriptable::Load().buildingsData;
    const auto building = std::ranges::find(buildings, name, &Building_Scriptable::name);
    if (building == buildings.end()) throw Stuck(fmt::format("a building named {}", name));
    return *building;
}

Object& SiteOf(std::string_view name) {
    return *Entry(name).buildingObject;
}

void ClearArea(Autoplayer& player, int index) {
    // An index out of range throws here, before he moves.
    const GridData& area = FindWithTag<GridUnlocker>(tags::kGridUnlocker)->gridsCollection.grids.at(index);
    for (const GridObject& entry : area.gridsObjects) {
        const Object& obstacle = *entry.gridObject;
        // An obstacle that is already broken is inactive, so it is passed at once and a
        // half-cleared area can be finished.
        player.KeepOn(
            fmt::format("breaking an obstacle of area {}", index), [&] { return !obstacle.IsActive(); },
            [&] { StandAt(player, obstacle.Position(), kBesideObstacle); });
    }
    player.Expect(area.gridUnlocked, fmt::format("area {} opens with its last obstacle", index));
    // The range counts from where he stands after the last obstacle, not from the middle of the
    // area.
    CollectDrops(player, 8);
}

void PayFor(Autoplayer& player, std::string_view name) {
    const Building_Scriptable& building = BuildingNamed(name);
    const Vec3 zone = Entry(name).buildingZone->Position();
    // Ends when nothing more can be paid, which is so both when the price is met and when his
    // goods run out. Callers that need the building must check for it themselves.
    player.KeepOn(
        fmt::format("paying for {}", name), [&] { return !CanPayAnyOf(building); }, [&] { StandAt(player, zone); }, 90);
}

void UpgradeBuilding(Autoplayer& player, std::string_view name) {
    const Building_Scriptable& building = BuildingNamed(name);
    // Copied before the tap, because building refers to live data and will show the new level
    // afterwards.
    const int level = building.buildingLevel;
    const Object& site = SiteOf(name);
    // Beside the building, where he stands on none of its pads.
    player.WalkTo(site.Position() + Vec3(site.Position().x < 0 ? 2.9f : -2.9f, 0, -1.4f));
    // Searched for below this site, so that the button of another building is not hit.
    player.Tap(*site.FindDescendant("UpgradeButton"));
    player.Tap("BuildingUpgrade/Upgrade");
    player.Expect(building.buildingLevel == level + 1, fmt::format("{} is upgraded", name));
    player.Tap("BuildingUpgrade/Close");
}

void OpenStation(Autoplayer& player, std::string_view name) {
    const StoreScript& station = *SiteOf(name).GetInChildren<StoreScript>();
    const Vec3 pad = station.object().Position();
    // The station may have no window yet, hence the null check before its state is read.
    const auto isOpen = [&] { return station.window && station.window->IsActive(); };
    if (isOpen()) return;
    // A window opens once for each visit.
    if (player.DistanceTo(pad) < 2) player.WalkTo(pad + Normalized(pad - SiteOf(name).Position()) * 2.6f);
    player.KeepOn(
        fmt::format("the window of {}", name), isOpen, [&] { StandAt(player, pad); }, 90);
}

void Produce(Autoplayer& player, std::string_view name, int total, float timeout) {
    const Object& machine = SiteOf(name);
    const std::string product = Inspect(machine).product;
    const auto work = [&] {
        const MachineState state = Inspect(machine);
        // Feeds only as much as the total calls for. With 10 wanted, 4 owned and 3 coming he goes
        // on feeding; once 6 are coming he moves to the output and waits.
        const bool feeds = state.takesMore && Owned(product) + state.coming < total;
        StandAt(player, machine.FindChild(feeds ? "Input" : "Output")->Position());
    };
    player.KeepOn(
        fmt::format("having {} {}", total, product), [&] { return Owned(product) >= total; }, work, timeout);
}

void CollectWarehouse(Autoplayer& player) {
    const ResourceContainer& container = *SiteOf("Lumberjack").GetInChildren<ResourceContainer>();
    OpenStation(player, "Lumberjack");
    player.WaitUntil(
        "wood in the warehouse", [&] { return container.CanBeCollected(); }, 60);
    // The window may open on another tab, so he switches only when the button is not in sight.
    if (!player.IsShown("Warehouse/Collect")) player.Tap("Warehouse/CollectTab");
    player.Tap("Warehouse/Collect");
}

void CollectShopMoney(Autoplayer& player) {
    // A reference, so that the condition below reads the current sum in each frame; the next line
    // takes the copy to compare it with.
    const int& money = GamePlayController::Find()->gameData->money;
    const int before = money;
    const Vec3 pad = SiteOf("BatteryShop").FindChild("Money")->Position();
    player.KeepOn(
        "the battery shop's money", [&] { return money > before; }, [&] { StandAt(player, pad); }, 120);
}

}  // namespace tide
