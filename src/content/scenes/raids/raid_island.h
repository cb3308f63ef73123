#pragma once

#include <string>
#include <vector>

#include "content/art/terrain/island.h"
#include "content/prefabs/combat/enemies.h"
#include "engine/math/random.h"
#include "engine/scene/scenes.h"

namespace tide {

/// The vocabulary in which an enemy island is laid out. Places are in x and z; the hero lands at the origin, with the
/// portal home beside him, and fights his way north.
class RaidIsland {
public:
    struct Design {
        int level;  ///< The world level at which it is visited.
        std::string nameKey;
        IslandPlan (*plan)();
        void (*populate)(RaidIsland& island);
    };

    static Scene MakeScene(const Design& design);

    // All of these but the traps must be destroyed to clear the island.
    void Post(Foe foe, Vec2 place);
    void Patrol(Foe foe, const std::vector<Vec2>& route);
    void Ballista(Vec2 place);
    void Mortar(Vec2 place);
    /// A row of walls across the way north, with stakes and banners at its ends.
    void Gate(Vec2 middle, int walls);
    void Tent(Vec2 place);
    void Stronghold(Vec2 place);
    void Crate(Vec2 place);
    void Spikes(Vec2 place);
    void Snare(Vec2 place);

    Object& Put(const Prop& prop, Vec2 place, float heading = 0, float scale = 1);
    void Campfire(Vec2 place);
    void Brazier(Vec2 place);
    void MoorShip(Vec2 place, float heading);
    /// Strews up to `count` props over the land that is still free, at least `margin` from any path.
    void Scatter(const std::vector<Prop>& props, int count, float margin);

private:
    struct Footprint {
        Vec2 center;
        float radius;
    };

    RaidIsland(const Design& design, Object& scenery);

    Object& Stand(const Prefab& prefab, Vec2 place, float radius, float heading = 0);
    FoeOptions Garrison(Foe foe) const;
    bool IsFree(Vec2 place, float radius) const;

    IslandPlan plan_;
    int level_;
    float strength_;
    Object& scenery_;
    std::vector<Footprint> taken_;
    std::vector<Ref<Object>> bases_;
    RandomSource dice_;
};

Scene JungleIslandScene();
Scene DesertIslandScene();
Scene AshIslandScene();

}  // namespace tide
