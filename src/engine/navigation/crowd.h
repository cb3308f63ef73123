#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/math.h"

namespace tide {

class NavAgent;

/// Moves all the live agents together, so that they can keep out of each other's way.
class Crowd {
public:
    void Add(NavAgent& agent) { agents_.push_back(&agent); }
    void Remove(NavAgent& agent) { std::erase(agents_, &agent); }

    /// Runs every frame and not every step, as a figure that the camera follows must move on every picture.
    void Advance(float seconds);

private:
    /// What the meetings read of an agent, copied out so that they need not look the agent up again.
    struct Walker {
        NavAgent* agent;
        Vec3 position;
        Vec3 wanted;  ///< The velocity that it would have if it were alone.
        Vec3 dodge;   ///< What it adds to that, to get past the others.
        Vec3 shove;   ///< The way out of those that it overlaps.
        std::uint64_t id;
        float radius;
        bool avoidsOthers;
    };
    /// A walker's place in the grid of cells.
    struct Spot {
        std::int64_t cell;
        std::uint64_t id;
        Walker* walker;
    };

    void MeetNeighbours(float cellSize);
    static void Meet(Walker& a, Walker& b);
    static void Dodge(Walker& walker, Vec3 toward, float closeness);
    static void Walk(const Walker& walker, float seconds);

    std::vector<NavAgent*> agents_;
    std::vector<Walker> walkers_;  ///< In the order of `agents_`, which is also the order in which they walk.
    std::vector<Spot> spots_;      ///< By cell.
};

}  // namespace tide
