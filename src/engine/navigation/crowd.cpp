#include "engine/navigation/crowd.h"

#include <algorithm>
#include <utility>

#include "engine/navigation/corridor.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/object.h"

namespace tide {
namespace {

/// Agents begin to steer round each other when the gap between them is this small.
constexpr float kWaryGap = 0.7f;
/// Agents farther apart in height than this are on different floors.
constexpr float kFloorHeight = 2;
/// Overlaps smaller than this are let be, so that a crowd comes to rest.
constexpr float kElbowRoom = 0.02f;
/// The share of an overlap that is undone in a second.
constexpr float kShoveRate = 12;
/// Cells are numbered row by row, with this many to a row.
constexpr std::int64_t kRowLength = std::int64_t{1} << 32;

}  // namespace

void Crowd::Advance(float seconds) {
    if (seconds <= 0) return;
    walkers_.clear();
    float widest = 0;
    for (NavAgent* agent : agents_) {
        if (!agent->IsOnNavMesh()) continue;
        walkers_.push_back({.agent = agent,
                            .position = agent->placed_,
                            .wanted = agent->IsDriven() ? agent->velocity_ : agent->PathVelocity(seconds),
                            .avoidsOthers = agent->avoidsOthers});
        widest = std::max(widest, agent->radius);
    }
    MeetNeighbours(2 * widest + kWaryGap);
    for (const Walker& walker : walkers_) Walk(walker, seconds);
}

void Crowd::MeetNeighbours(float cellSize) {
    spots_.clear();
    for (Walker& walker : walkers_) {
        const std::int64_t cell =
            FloorToInt(walker.position.z / cellSize) * kRowLength + FloorToInt(walker.position.x / cellSize);
        spots_.push_back({cell, walker.agent->Id(), walker.position, walker.agent->radius, &walker});
    }
    std::ranges::sort(spots_, {}, [](const Spot& spot) { return std::pair(spot.cell, spot.id); });

    // Each walker meets the later ones of its own cell and the next, and those of the three cells in the row above.
    auto above = spots_.begin();
    for (auto spot = spots_.begin(); spot != spots_.end(); ++spot) {
        const auto meetUpTo = [&](auto other, std::int64_t lastCell) {
            for (; other != spots_.end() && other->cell <= lastCell; ++other) Meet(*spot, *other);
        };
        while (above != spots_.end() && above->cell < spot->cell + kRowLength - 1) ++above;
        meetUpTo(spot + 1, spot->cell + 1);
        meetUpTo(above, spot->cell + kRowLength + 1);
    }
}

void Crowd::Meet(const Spot& one, const Spot& other) {
    const Vec3 between = Flat(other.position - one.position);
    const float room = one.radius + other.radius;
    const float squaredDistance = glm::dot(between, between);
    if (squaredDistance > Square(room + kWaryGap) || std::abs(other.position.y - one.position.y) > kFloorHeight) {
        return;
    }

    const float distance = std::sqrt(squaredDistance);
    // Agents on the very same spot part in a direction that differs from pair to pair.
    const Vec3 toward =
        distance > 0 ? between / distance : Euler(0, static_cast<float>(other.id * 137 % 360), 0) * kForward;
    const float gap = distance - room;
    const float closeness = Clamp01(1 - gap / kWaryGap);
    Walker& a = *one.walker;
    Walker& b = *other.walker;
    Dodge(a, toward, closeness);
    Dodge(b, -toward, closeness);
    if (gap > -kElbowRoom) return;

    const float share = a.avoidsOthers && b.avoidsOthers ? 0.5f : 1.0f;
    a.shove += toward * (gap * share);
    b.shove -= toward * (gap * share);
}

void Crowd::Dodge(Walker& walker, Vec3 toward, float closeness) {
    const float closing = glm::dot(walker.wanted, toward);
    if (closing <= 0) return;
    // Passes on the side that it already leans to, and on the right when the other is dead ahead.
    const Vec3 right(toward.z, 0, -toward.x);
    const Vec3 aside = glm::dot(walker.wanted, right) < -0.05f * closing ? -right : right;
    walker.dodge += (aside * 0.7f - toward * closeness * 0.8f) * (closing * closeness);
}

void Crowd::Walk(const Walker& walker, float seconds) {
    NavAgent& agent = *walker.agent;
    if (!agent.IsDriven()) {
        Vec3 wanted = walker.wanted;
        if (agent.avoidsOthers)
            wanted = ClampLength(wanted + ClampLength(walker.dodge, Length(wanted)), Length(wanted));
        agent.velocity_ = MoveTowards(agent.velocity_, wanted, agent.acceleration * seconds);
    }

    Vec3 offset = agent.velocity_ * seconds;
    if (agent.IsDriven() && offset != Vec3()) offset = agent.corridor_->PastCorner(offset);
    if (agent.avoidsOthers) offset += ClampLength(walker.shove, agent.radius) * Clamp01(kShoveRate * seconds);
    if (offset != Vec3()) agent.Advance(offset);

    if (agent.updateRotation && !agent.IsDriven() && walker.wanted != Vec3()) {
        const Quat facing = LookRotation(walker.wanted + agent.velocity_);
        agent.object().SetRotation(RotateTowards(agent.object().Rotation(), facing, agent.angularSpeed * seconds));
    }
}

}  // namespace tide
