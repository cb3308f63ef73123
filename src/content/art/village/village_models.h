#pragma once

// The village's buildings. Each stands on its origin, fits in four units square and looks toward -z. A moving part
// is modelled about its own pivot, which the constant beside it places.

#include "engine/math/math.h"
#include "engine/render/mesh.h"

namespace tide::village {

/// Level 0 is the building itself; each later level is only what that upgrade adds.
MeshPtr WorkbenchMesh(int level);

MeshPtr SawmillMesh(int level);
MeshPtr SawBladeMesh();
inline constexpr Vec3 kSawBladePivot{0.15f, 0.85f, -0.75f};
MeshPtr SawLogMesh();
inline constexpr Vec3 kSawLogStart{-1.15f, 1.05f, -0.75f};
MeshPtr MillSailsMesh();
inline constexpr Vec3 kMillSailsPivot{-1.05f, 2.6f, 0.05f};

MeshPtr PressMesh(int level);
MeshPtr PressRamMesh();
inline constexpr Vec3 kPressRamPivot{0, 1.5f, -0.55f};
MeshPtr FlywheelMesh();
inline constexpr Vec3 kFlywheelPivot{1.05f, 2, -0.85f};
inline constexpr Vec3 kPressChimneyTop{-1.25f, 2.9f, 0.75f};

MeshPtr MinerMesh();
MeshPtr DrillMesh();
inline constexpr Vec3 kDrillPivot{-0.55f, 0.45f, 0.1f};
inline constexpr Vec3 kMinerWheelPivot{-0.55f, 2.75f, -0.25f};
inline constexpr Vec3 kMinerCartFloor{1.2f, 0.78f, -0.6f};

MeshPtr KilnMesh();
MeshPtr KilnHoodMesh();
/// The middle of the belt's surface, over which the hood hangs.
inline constexpr Vec3 kKilnBelt{0, 0.62f, -1};
inline constexpr Vec3 kKilnChimneyTop{0, 3.1f, 0.65f};

MeshPtr TradeStoreMesh();
MeshPtr ArmorStoreMesh();
MeshPtr LumberHutMesh();
inline constexpr Vec3 kHutChimneyTop{0.8f, 2.95f, 0.6f};
MeshPtr WarehouseMesh();
/// Lies along z.
MeshPtr StoredLogMesh();

MeshPtr BatteryShopMesh();
inline constexpr Vec3 kBatteryCounter{0, 0.85f, -0.9f};
/// The low tray on which clients leave their money.
MeshPtr TillMesh();
inline constexpr float kTillTop = 0.16f;
MeshPtr ChargerMesh();
inline constexpr Vec3 kChargerShelf{0, 0.7f, -0.5f};
inline constexpr Vec3 kChargerSailsPivot{0, 2.5f, 0.1f};
/// A battery stands on its origin. Its cell is white, to be tinted by its charge.
MeshPtr BatteryCaseMesh();
MeshPtr BatteryCellMesh();

/// A pier that runs from its origin toward -z, over a sea that lies a unit lower.
MeshPtr HarborMesh();
/// Spans `length` along x.
MeshPtr BridgeMesh(float length);
MeshPtr BridgePilesMesh(float length);
inline constexpr float kBridgeWidth = 2.9f;
inline constexpr float kBridgeDeckHeight = 0.1f;
/// The broken mast and the flotsam around a hull whose waterline is at the origin.
MeshPtr WreckageMesh();
/// Stakes, a rope and a few materials, where a building is to stand.
MeshPtr BuildingPlotMesh();

enum class ObstacleKind { Driftwood, Boulders, Brambles, Flotsam };
/// About two units across; `whole` is the share of it that is left, 0..1.
MeshPtr ObstacleMesh(ObstacleKind kind, float whole);
/// Its tip is at the origin.
MeshPtr PointerMesh();

}  // namespace tide::village
