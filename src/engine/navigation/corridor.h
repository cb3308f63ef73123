#pragma once

#include <cstdint>
#include <optional>

#include <DetourPathCorridor.h>

#include "engine/navigation/nav_baker.h"

namespace tide {

/// An agent's place on the mesh and the polygons between it and its goal.
class Corridor {
public:
    Corridor();

    /// Finds the mesh around `position`, and plans again from there.
    void Locate(Vec3 position);
    /// True when the mesh has been baked since `Locate`.
    bool IsOutdated() const { return version_ != baker_.Refresh(); }
    void Outdate() { version_ = 0; }
    bool IsOnMesh() const { return onMesh_; }
    Vec3 Position() const;
    /// Slides along the mesh's edges.
    void Move(Vec3 offset);
    /// `offset`, or as far sideways when that would snag on a corner which a small sidestep gets round.
    Vec3 PastCorner(Vec3 offset) const;

    const std::optional<Vec3>& Goal() const { return goal_; }
    void SetGoal(Vec3 goal);
    void ClearGoal();
    PathStatus Status() const { return status_; }

    /// The next point to head for.
    Vec3 NextCorner();
    float RemainingDistance();

private:
    NavPoint Slide(const NavPoint& from, Vec3 offset) const;
    void Plan();
    bool Follow(Vec3 goal);
    void Look();

    NavBaker& baker_;
    dtPathCorridor polygons_;
    std::uint32_t version_ = 0;
    bool onMesh_ = false;

    std::optional<Vec3> goal_;
    Vec3 plannedGoal_;
    PathStatus status_ = PathStatus::Invalid;

    bool looked_ = false;  ///< Whether the two below are up to date.
    Vec3 nextCorner_;
    float remaining_ = 0;
    Vec3 shortenedAt_;
};

}  // namespace tide
