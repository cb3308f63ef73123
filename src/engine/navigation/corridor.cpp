#include "engine/navigation/corridor.h"

#include <array>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/statics.h"

namespace tide {
namespace {

/// An agent this near the mesh is put on it, as when a building rises where it stands.
constexpr float kSnapDistance = 6;
/// A goal that has drifted less than this keeps its planned route.
constexpr float kReplanDistance = 2;
/// How far an agent walks between two looks for a shortcut, and how far it looks.
constexpr float kShortcutSpacing = 1;
constexpr float kShortcutReach = 20;
constexpr float kAtCorner = 0.02f;

}  // namespace

Corridor::Corridor() : baker_(Static<NavBaker>()) {
    // Detour wants room to splice in a few more polygons than a route has.
    polygons_.init(2 * NavBaker::kLongestPath);
}

void Corridor::Locate(Vec3 position) {
    version_ = baker_.Refresh();
    const std::optional<NavPoint> nearest = baker_.Nearest(position, kSnapDistance);
    onMesh_ = nearest.has_value();
    if (!onMesh_) return ClearGoal();
    polygons_.reset(nearest->polygon, &nearest->position.x);
    if (goal_) Plan();
}

Vec3 Corridor::Position() const {
    return glm::make_vec3(polygons_.getPos());
}

void Corridor::Move(Vec3 offset) {
    const Vec3 wanted = Position() + offset;
    polygons_.movePosition(&wanted.x, &baker_.query, &baker_.filter);
    looked_ = false;
    if (!goal_) ClearGoal();
}

NavPoint Corridor::Slide(const NavPoint& from, Vec3 offset) const {
    const Vec3 wanted = from.position + offset;
    NavPoint reached = from;
    std::array<dtPolyRef, 16> crossed{};
    int count = 0;
    baker_.query.moveAlongSurface(from.polygon, &from.position.x, &wanted.x, &baker_.filter, &reached.position.x,
                                  crossed.data(), &count, crossed.size());
    if (count > 0) reached.polygon = crossed[count - 1];
    return reached;
}

Vec3 Corridor::PastCorner(Vec3 offset) const {
    constexpr float kSnagged = 0.3f;  // Of the wanted progress.
    constexpr float kLookAhead = 0.3f;
    const NavPoint here{polygons_.getFirstPoly(), Position()};
    const Vec3 ahead = Normalized(offset);
    const auto progress = [&](const NavPoint& point) { return Dot(point.position - here.position, ahead); };
    if (progress(Slide(here, offset)) >= kSnagged * Length(offset)) return offset;

    for (const float sidestep : {0.2f, -0.2f, 0.45f, -0.45f}) {
        const Vec3 aside = Cross(kUp, ahead) * sidestep;
        if (progress(Slide(Slide(here, aside), ahead * kLookAhead)) > 0.9f * kLookAhead) {
            return Normalized(aside) * Length(offset);
        }
    }
    return offset;
}

void Corridor::SetGoal(Vec3 goal) {
    if (goal_ == goal) return;
    const bool isNearPlan = goal_ && SqrDistance(goal, plannedGoal_) < Square(kReplanDistance);
    goal_ = goal;
    if (!isNearPlan || !Follow(goal)) Plan();
}

void Corridor::ClearGoal() {
    const Vec3 position = Position();
    if (onMesh_) polygons_.reset(polygons_.getFirstPoly(), &position.x);
    goal_.reset();
    status_ = PathStatus::Invalid;
}

bool Corridor::Follow(Vec3 goal) {
    if (status_ == PathStatus::Invalid) return false;
    polygons_.moveTargetPosition(&goal.x, &baker_.query, &baker_.filter);
    looked_ = false;
    // An unreachable goal is the costliest to search for, so it waits until it has drifted farther.
    return status_ == PathStatus::Partial || Length(Flat(glm::make_vec3(polygons_.getTarget()) - goal)) < kAtCorner;
}

void Corridor::Plan() {
    const NavPoint start{polygons_.getFirstPoly(), Position()};
    polygons_.reset(start.polygon, &start.position.x);
    plannedGoal_ = *goal_;
    looked_ = false;
    status_ = PathStatus::Invalid;

    std::optional<NavPoint> end = baker_.Nearest(*goal_, NavBaker::kFarthestGoal);
    if (!end) return;
    std::vector<dtPolyRef> route;
    status_ = baker_.Route(start, *end, route);
    if (status_ == PathStatus::Invalid) return;
    polygons_.setCorridor(&end->position.x, route.data(), static_cast<int>(route.size()));
    shortenedAt_ = start.position + kUp * (2 * kShortcutSpacing);
}

void Corridor::Look() {
    if (std::exchange(looked_, true)) return;
    const Vec3 position = Position();
    const NavPath path{status_,
                       baker_.Straighten(position, glm::make_vec3(polygons_.getTarget()),
                                         {polygons_.getPath(), static_cast<std::size_t>(polygons_.getPathCount())})};
    remaining_ = path.Length();
    nextCorner_ = position;
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
        nextCorner_ = path.corners[i];
        if (Length(Flat(nextCorner_ - position)) < kAtCorner) continue;

        // A route over large polygons bends at corners that are not really in the way.
        if (i + 1 < path.corners.size() && Distance(position, shortenedAt_) > kShortcutSpacing) {
            shortenedAt_ = position;
            polygons_.optimizePathVisibility(&path.corners[i + 1].x,
                                             std::min(kShortcutReach, Distance(position, path.corners[i + 1])),
                                             &baker_.query, &baker_.filter);
        }
        break;
    }
}

Vec3 Corridor::NextCorner() {
    Look();
    return nextCorner_;
}

float Corridor::RemainingDistance() {
    if (!goal_) return 0;
    Look();
    return remaining_;
}

}  // namespace tide
