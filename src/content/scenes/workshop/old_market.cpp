/*
 * Sets out working pieces of the economy, with buttons in place of the play that would drive them.
 * `PlaceOldMarket` lays the stall, the buy zones, the cell patch and the money table under one
 * root. The helpers build the objects and fill in the fields of the game's components, which do
 * the real work at a tap. The game controller and its store window must exist before the market is
 * placed, as both are used at once.
 */
#include "content/scenes/workshop/old_market.h"

#include "content/art/effects.h"
#include "content/art/terrain/scenery.h"
#include "content/prefabs/pickups/drops.h"
#include "content/prefabs/village/buildings.h"
#include "content/prefabs/village/site_parts.h"
#include "content/windows/items/details_windows.h"
#include "content/windows/kit/kit.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "game/core/controller/game_play_controller.h"
#include "game/core/data/all_items_data.h"
#include "game/core/data/tags.h"
#include "game/economy/grid/grid_manager.h"
#include "game/economy/grid/grid_object_script.h"
#include "game/economy/inventory/item_details_window.h"
#include "game/economy/legacy/activate_bought_buildings.h"
#include "game/economy/legacy/bridges_controller.h"
#include "game/economy/legacy/buy_zone_script.h"
#include "game/economy/production/item_generator.h"

namespace tide {
namespace {

using namespace village;

Button& AddWorldButton(Object& parent, std::string name, Vec3 place, std::string icon) {
    // The name is copied for the canvas before it is moved into the button; the other way round,
    // the canvas would get what the move left.
    Object& canvas = AddWorldCanvas(parent, name + "Sign", place, {60, 60});
    return AddButton(canvas, std::move(name), Sized(60, 60), {.icon = std::move(icon), .round = true});
}

/// Nothing in the game pays into these zones, so each has a button that does.
BuyZoneScript& AddOlderZone(Object& parent, const std::string& name, Object& sold) {
    // The zone stands beside the sold object and not under it, since that object is switched off
    // below and would take its children with it. The position is a local one, so `parent` must be
    // the sold object's parent too.
    Object& root = parent.AddChild(name + "Zone", sold.LocalPosition());
    BuyZoneScript& zone = root.Add<BuyZoneScript>();
    zone.referenceGameObject = {sold};
    zone.ps = effects::Poof();
    sold.SetActive(false);

    Object& sign = MakeRow(AddBubble(root, "Price", kUp, {170, 52}), 4);
    const auto addCounter = [&](Ref<Object>& row, Ref<Text>& text, const std::string& icon) {
        row = AddRow(sign, icon, Sized(72, 36), 2);
        AddIcon(*row, icon, Sized(36, 36));
        text = AddText(*row, "Missing", Sized(32, 36), kHeadingText.OneLine());
    };
    addCounter(zone.woodParent, zone.wood_Text, "Wood");
    addCounter(zone.ironParent, zone.iron_Text, "Iron");
    addCounter(zone.boardParent, zone.board_Text, "Board");
    addCounter(zone.moneyParent, zone.money_Text, "Money");
    // Makes the received amounts equal to the needed ones before the zone saves and refreshes. The
    // counts are read at the tap and not here, because the callers give the zone its ID only after
    // this function returns.
    AddWorldButton(root, "Pay" + name, {}, "check").onClick.Subscribe(&zone, [&zone] {
        zone.woodRecieved = zone.woodCount;
        zone.ironRecieved = zone.ironCount;
        zone.boardRecieved = zone.boardCount;
        zone.moneyRecieved = zone.moneyCount;
        zone.SaveSpentMaterial();
        zone.SetData();
    });
    return zone;
}

void AddOlderZones(Object& market) {
    Object& well = market.AddChild("Well", {-2.4f, 0, -3});
    PlaceProp(MakeRising(well), scenery::Well(), {});
    // This ID and the key in the list below must be the same, or the well cannot be matched to its
    // zone.
    AddOlderZone(market, "Well", well).buildingID = "1";
    market.Add<ActivateBoughtBuildings>().buildingsContainers = {{"1", well}};

    Object& bridge = market.AddChild("Bridge", {2, 0, -3});
    BuildBridge(bridge, 4);
    // The deck can be looked up only after `BuildBridge` has made it. It is given a ghostly
    // material, and the changer holds it together with a default one.
    Renderer& deck = *bridge.GetInChildren<Renderer>();
    deck.material = Material::Ghost(0.5f);
    bridge.Add<MaterialChangerScript>().meshes = {{deck, Material()}};
    BuyZoneScript& zone = AddOlderZone(market, "Bridge", bridge);
    zone.type = BuyZoneScript::BuyZoneType::Bridge;
    zone.bridgeID = 1;

    Object& keeper = market.AddChild("Bridges");
    keeper.SetTag(tags::kBRC);
    BridgesController& bridges = keeper.Add<BridgesController>();
    // The ID 1 ties together the zone's `bridgeID`, the price here and the entry that pairs bridge
    // and zone. Another bridge needs its own ID in those three places.
    bridges.bridgesData.buildings = {{.buildingID = 1, .ironNeedToUnlock = 4, .woodNeedToUnlock = 12}};
    bridges.bridges = {{bridge, zone.object(), 1}};
}

Prefab CellMarker(const std::string& name, Color color) {
    const MeshPtr mesh = SharedMesh(name, [&](MeshBuilder& b) {
        b.PaintGlow(color, 0.5f).Box({}, {0.85f, 0.05f, 0.85f});
    });
    return {name, [mesh](Object& root) { root.Add<MeshRenderer>(mesh).castsShadow = false; }};
}

/// A patch of marked cells, of which an obstacle blocks a few until it is broken and the grid is drawn again.
void AddCellPatch(Object& market) {
    Object& patch = market.AddChild("CellPatch", {2.4f, 0, 3.5f});
    // The box is 0.2 high with its middle 0.1 down, so its top lies level with the patch at 0.
    patch.Add<BoxCollider>(Vec3(4.2f, 0.2f, 4.2f), kUp * -0.1f).SetTrigger();
    GridManager& grid = patch.Add<GridManager>();
    grid.groundLayer = layers::kGround;
    grid.unbuildableLayer = layers::kUnbuildable;
    grid.buildableCellPrefab = CellMarker("FreeCell", palette::kSuccess);
    grid.unbuildableCellPrefab = CellMarker("BlockedCell", palette::kDanger);
    AddWorldButton(patch, "RedrawCells", {-0.8f, 1, 2.6f}, "map").onClick.Subscribe(&grid, &GridManager::GenerateGrid);
    AddWorldButton(patch, "ToggleCells", {0.8f, 1, 2.6f}, "magnifier").onClick.Subscribe(&grid, [&grid] {
        // The first marker speaks for the whole patch: if it is hidden the argument is true, if it
        // shows, false. With no markers the first test already gives false, and `front` is not
        // called on an empty list.
        grid.ToggleGridVisibility(!grid.cellMarkers.empty() && !grid.cellMarkers.front()->IsActive());
    });

    Object& rock = Place(ObstaclePrefab(ObstacleKind::Boulders, {"Stone", "Stone", "Iron"}), {}, 0, &patch);
    rock.SetTag(tags::kDestroyable);
    rock.Get<Collider>()->SetEnabled(true);
    rock.Get<GridObjectScript>()->gridObject = GridObjectType::NotGridObject;
    // A child of its own, because a layer belongs to a whole object and the rock's should not
    // change. It goes when the rock does, so the next redraw can find those cells free.
    Object& footprint = rock.AddChild("Footprint");
    footprint.SetLayer(layers::kUnbuildable);
    footprint.Add<SphereCollider>(0.8f).SetTrigger();
}

/// The trade popup's whole-price form, which no trade screen uses: gold at a price that runs into thousands.
void AddWholePriceOffer(Object& stall) {
    ItemDetailsWindow& details = AddTradeDetails(stall);
    const Vec3 sign{-1.3f, 3.6f, 0};
    AddWorldButton(stall, "ShowForTrade", sign, "Gold").onClick.Subscribe(&details, [&details, &stall, sign] {
        // The controller is looked up, and a new piece of gold made, at each tap. `sign` is
        // captured by value because it is a local.
        GamePlayController& game = *GamePlayController::Find();
        const ItemPtr gold = ItemInstance::CreateFromCraft(*game.allItemsData->GetItemByName("Gold"));
        // Nothing is sold; the count that the popup hands back rises over the stall.
        details.ShowForTrade(gold, false, 1250, 100, [&stall, sign](int quantity, const ItemPtr&) {
            GainNumbers("Gold").Spawn(stall.ToWorld(sign), static_cast<float>(quantity));
        });
    });
}

/// A table of places for money, which `MoneyCreate` fills a few at a time.
void AddMoneyTable(Object& market) {
    Object& table = market.AddChild("MoneyTable", {-0.2f, 0, -6.5f});
    PlaceProp(table, scenery::Bench(), {});
    ItemGenerator& generator = table.Add<ItemGenerator>();
    generator.moneyPrefab = GoodsPrefab("Cash");
    for (int place = 0; place < 12; ++place) {
        // Whole-number division finds the row and the layer: four places to a row, two rows to a
        // layer. Place 9 is column 1, row 0, layer 1, thus (-0.2, 0.59, -0.15). Twelve places fill
        // one layer and half of the next.
        const Vec3 spot(place % 4 * 0.4f - 0.6f, 0.47f + place / 8 * 0.12f, place / 4 % 2 * 0.3f - 0.15f);
        generator.moneyTransorms.emplace_back(table.AddChild("MoneyPlace", spot));
    }
    AddWorldButton(table, "MoneyCreate", {1.4f, 0.8f, 0}, "cash").onClick.Subscribe(&generator, [&generator] {
        generator.Start(generator.MoneyCreate());
    });
}

}  // namespace

void PlaceOldMarket(Vec3 site) {
    Object& market = Object::Create("OldMarket", site);
    Object& stall = market.AddChild("ResourceStall", {-2.4f, 0, 5});
    MakeBuilding(stall, TradeStoreMesh());
    AddStorePad(stall, StoreScript::StoreType::ResourceStore, "store");
    // Early in the tutorial the pad only takes the hero's wood, so the window has a button too.
    Object& window = *GamePlayController::Find()->store;
    AddWorldButton(stall, "OpenResourceStore", {1.3f, 3.6f, 0}, "store").onClick.Subscribe(&window, [&window] {
        window.SetActive(true);
    });
    AddWholePriceOffer(stall);
    AddOlderZones(market);
    AddCellPatch(market);
    AddMoneyTable(market);
}

}  // namespace tide
