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
    struct Walker {
        NavAgent* agent;
        Vec3 position;
        Vec3 wanted;  ///< The velocity that it would have if it were alone.
        Vec3 dodge;   ///< What it adds to that, to get past the others.
        Vec3 shove;   ///< The way out of those that it overlaps.
        bool avoidsOthers;
    };
    /// A walker's place in the grid of cells, with what the meetings read of it, so that most pairs, which are too
    /// far apart to meet, are told apart without looking the walkers up.
    struct Spot {
        std::int64_t cell;
        std::uint64_t id;
        Vec3 position;
        float radius;
        Walker* walker;
    };

    void MeetNeighbours(float cellSize);
    static void Meet(const Spot& one, const Spot& other);
    static void Dodge(Walker& walker, Vec3 toward, float closeness);
    static void Walk(const Walker& walker, float seconds);

    std::vector<NavAgent*> agents_;
    std::vector<Walker> walkers_;  ///< In the order of `agents_`, which is also the order in which they walk.
    std::vector<Spot> spots_;      ///< By cell.
};

}  // namespace tide
