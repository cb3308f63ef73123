/*
 * Turns a Design into a scene: the build step raises the terrain, places what the raid islands
 * share, then lets the design's populate function add the rest. The placing methods, MoorShip
 * apart, record circles in taken_, and Scatter reads that list to find free ground, so fixed
 * things must go before scattered ones. Tents also gather in bases_, which goes to EnemiesAtIsland
 * once populate has returned. One dice serves all random turns and places, so adding a call that
 * rolls it changes the later rolls.
 */
#include "content/scenes/raids/raid_island.h"

#include <algorithm>

#include "content/art/combat/fixture_models.h"
#include "content/art/places/landmarks.h"
#include "content/art/ships/ship_models.h"
#include "content/prefabs/combat/fixtures.h"
#include "content/prefabs/controller/controller.h"
#include "content/prefabs/pickups/drops.h"
#include "content/prefabs/portals/portals.h"
#include "content/windows/raids/raid_windows.h"
#include "engine/render/renderer.h"
#include "game/core/data/tags.h"
#include "game/player/fixtures/enemies_at_island.h"
#include "game/player/runs/enemy_island_script.h"

namespace tide {
namespace {

constexpr Vec2 kHomePortal{-3.2f, 1.6f};
constexpr float kFacingSouth = 180;

}  // namespace

Scene RaidIsland::MakeScene(const Design& design) {
    const std::string name = "EnemyIsland_" + std::to_string(design.level + 1);
    // Both callbacks hold copies of the design and the name, as they can run after MakeScene has
    // returned.
    const auto build = [design, name] {
        GamePlayController& game = PlaceGameController();
        RaidIsland island(design, BuildIsland(name, design.plan).AddChild("Scenery"));
        AddDaylight(island.plan_.theme);
        Object::Create("StartPos").SetTag(tags::kStartPos);
        island.Stand(HomePortalPrefab(), kHomePortal, 2.4f);
        island.Put(scenery::Rowboat(), {2.4f, -2.2f}, 50);
        island.Put(scenery::Driftwood(), {-2.4f, -3}, 70);
        island.Put(scenery::Signpost(), {-0.9f, 4.6f});
        design.populate(island);

        Object& raid = Object::Create("Raid");
        auto& bases = raid.Add<EnemiesAtIsland>().container.enemiesIsland;
        // The list is indexed by level and only the last entry is filled: level 2 gives three
        // entries, with 0 and 1 left at their defaults. This must follow populate, which fills
        // bases_.
        bases.resize(design.level + 1);
        bases.back() = {.enemyBuildings = island.bases_, .buildingsCount = static_cast<int>(island.bases_.size())};
        AddRaidDisplay(game, raid.Add<EnemyIslandScript>());
        AnnouncePlace(design.nameKey, "raid.goal");
    };
    return {name, build, {[design, name] { PrepareIsland(name, design.plan); }}};
}

// dice_ reads plan_, which works because plan_ is declared before it in the class. The first
// footprint keeps 2 units around the landing place at the origin clear. The level must be a valid
// index into kIslandStrength.
RaidIsland::RaidIsland(const Design& design, Object& scenery)
    : plan_(design.plan()),
      level_(design.level),
      strength_(kIslandStrength[design.level]),
      scenery_(scenery),
      taken_{{{}, 2}},
      dice_(plan_.seed) {}

Object& RaidIsland::Stand(const Prefab& prefab, Vec2 place, float radius, float heading) {
    taken_.push_back({place, radius});
    return Place(prefab, OnGround(place), heading);
}

/// They carry only goods that count toward the haul.
FoeOptions RaidIsland::Garrison(Foe foe) const {
    FoeOptions options{.strength = strength_};
    if (foe == Foe::Brawler) options.loot = {LootPrefab("Wood"), LootPrefab("Iron")};
    if (foe == Foe::Cutthroat) options.loot = {LootPrefab("Iron"), LootPrefab("Iron"), LootPrefab("Gold")};
    // The prize grows with the level: at level 2 a captain gets three Gold and another foe three
    // Iron.
    options.prize.assign(level_ + 1, LootPrefab(foe == Foe::Captain ? "Gold" : "Iron"));
    return options;
}

void RaidIsland::Post(Foe foe, Vec2 place) {
    // South, give or take 35 degrees, so headings run from 145 to 215.
    Stand(EnemyPrefab(foe, Garrison(foe)), place, 1.2f, kFacingSouth + dice_.Range(-35.0f, 35.0f));
}

void RaidIsland::Patrol(Foe foe, const std::vector<Vec2>& route) {
    std::vector<Vec3> stops;
    for (Vec2 stop : route) {
        stops.push_back(OnGround(stop));
        taken_.push_back({stop, 1.2f});
    }
    PlacePatrol(foe, stops, Garrison(foe));
}

void RaidIsland::Ballista(Vec2 place) {
    Stand(BallistaTurretPrefab(strength_), place, 2.2f);
}

void RaidIsland::Mortar(Vec2 place) {
    Stand(MortarTurretPrefab(strength_), place, 2.2f);
}

void RaidIsland::Gate(Vec2 middle, int walls) {
    const float half = static_cast<float>(walls) * kPalisadeLength / 2;
    for (int wall = 0; wall < walls; ++wall) {
        // Centres lie half a length in from each end: two walls stand half a length to either side
        // of the middle.
        Stand(WallPrefab(strength_), middle + Vec2((static_cast<float>(wall) + 0.5f) * kPalisadeLength - half, 0), 2);
    }
    for (float side : {-1.0f, 1.0f}) {
        Vec2 post = middle + Vec2(side * (half + 0.5f), 0);
        Put(landmarks::Banner(), post + Vec2(0, -1));
        // Distance is negative on land, so stakes run outward every 1.3 units until the next would
        // stand 0.2 or more past the shore. The x of each post also sets its turn, so neighbours
        // differ.
        for (; plan_.land.DistanceTo(post) < 0.2f; post.x += side * 1.3f) Put(landmarks::Stakes(), post, post.x * 50);
    }
}

void RaidIsland::Tent(Vec2 place) {
    bases_.emplace_back(Stand(RaiderBasePrefab(strength_, level_), place, 2.8f));
}

void RaidIsland::Stronghold(Vec2 place) {
    Stand(StrongholdPrefab(strength_), place, 3.6f);
}

void RaidIsland::Crate(Vec2 place) {
    Stand(LootCratePrefab(strength_), place, 1.7f, dice_.Range(-20.0f, 20.0f));
}

void RaidIsland::Spikes(Vec2 place) {
    Stand(SpikeTrapPrefab(ScaledDamage(5, strength_)), place, 1.2f);
}

void RaidIsland::Snare(Vec2 place) {
    Stand(SnareTrapPrefab(ScaledDamage(8, strength_)), place, 1);
}

Object& RaidIsland::Put(const Prop& prop, Vec2 place, float heading, float scale) {
    taken_.push_back({place, prop.radius * scale + 0.5f});
    return PlaceProp(scenery_, prop, OnGround(place), heading, scale);
}

void RaidIsland::Campfire(Vec2 place) {
    taken_.push_back({place, 2});
    scenery::PlaceCampfire(scenery_, OnGround(place));
}

void RaidIsland::Brazier(Vec2 place) {
    taken_.push_back({place, 1});
    landmarks::PlaceBrazier(scenery_, OnGround(place), 3);
}

void RaidIsland::MoorShip(Vec2 place, float heading) {
    // Takes no footprint, since Scatter refuses places off the land.
    PlaceProp(scenery_, {ModelShip(ShipLook::Cutter).mesh}, OnGround(place, plan_.seaLevel), heading);
}

bool RaidIsland::IsFree(Vec2 place, float radius) const {
    return std::ranges::none_of(
        taken_, [=](const Footprint& other) { return Length(other.center - place) < other.radius + radius; });
}

void RaidIsland::Scatter(const std::vector<Prop>& props, int count, float margin) {
    constexpr int kTriesForEach = 25;
    const Rect extent = plan_.land.Extent();
    // The budget of tries ends the loop on a crowded island, perhaps with fewer props than asked:
    // a count of 12 gives up after 300.
    for (int tries = count * kTriesForEach; tries > 0 && count > 0; --tries) {
        const float x = dice_.Range(extent.min.x, extent.max.x);
        const Vec2 place{x, dice_.Range(extent.min.y, extent.max.y)};
        const Prop& prop = dice_.Pick(props);
        // Keeps props at least 1.2 units in from the shore, as distances inside the land are
        // negative.
        if (!IsFree(place, prop.radius + 0.5f) || plan_.land.DistanceTo(place) > -1.2f) continue;
        if (plan_.paths.DistanceTo(place) < margin || plan_.sand.Contains(place)) continue;
        const float heading = dice_.Range(0.0f, 360.0f);
        Put(prop, place, heading, dice_.Range(0.85f, 1.15f));
        --count;
    }
}

}  // namespace tide
