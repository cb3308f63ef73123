/*
 * Turns a text plan into a dungeon: one pass over the squares builds the visible mesh, the wall
 * colliders, the torches and the walkable ground. CryptMap answers what lies on a square and where
 * it is in the world; Mason asks it about the square and its neighbours. Squares that aren't rock
 * build their own floor or water and the walls on their edges, while rock squares only add
 * boulders to the cave around them. Visible geometry is cut into chunks of rows, but the walkable
 * mesh grows over the whole plan and is attached at the end.
 */
#include "content/scenes/dungeon/crypt.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "content/art/effects.h"
#include "content/art/palette.h"
#include "engine/navigation/nav_source.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "game/core/data/tags.h"

namespace tide {
namespace {

using namespace palette;

constexpr float kSquare = CryptMap::kSquare;
constexpr float kHalf = kSquare / 2;
constexpr float kCourse = 0.55f;  ///< The height of a row of wall stones.
constexpr int kTallCourses = 4;
constexpr float kWallDepth = 0.7f;
constexpr float kWaterLevel = -0.45f;
constexpr int kRowsInChunk = 3;
constexpr int kCaveReach = 4;  ///< In squares, beyond the walls.

constexpr Color kPaving = Color::Hex(0x8A8494);
constexpr Color kMasonry = Color::Hex(0x77739A);
constexpr Color kGrout = Color::Hex(0x45415C);
constexpr Color kCaveRock = Color::Hex(0x5A5482);
constexpr Color kCaveDark = Color::Hex(0x221E36);
constexpr Color kGlowingWater = Color::Hex(0x1E9E9A);

/// One of a square's four edges.
struct Side {
    int column, row;  ///< The step to the neighbour beyond it.
    float heading;
};
// Rows count southwards while z grows to the north, so north is row -1 and heading 0. Edge pieces
// are modelled at the +z edge and turned by the heading.
constexpr Side kNorth{0, -1, 0}, kEast{1, 0, 90}, kSouth{0, 1, 180}, kWest{-1, 0, 270};

// `half` is measured from the centre, so Vec2(kHalf) covers a whole square. The order of the
// corners decides which way the face looks, and AddWalkable uses the same one.
void FlatSquare(MeshBuilder& b, Vec3 center, Vec2 half) {
    b.Face({center + Vec3(-half.x, 0, -half.y), center + Vec3(-half.x, 0, half.y), center + Vec3(half.x, 0, half.y),
            center + Vec3(half.x, 0, -half.y)});
}

void Pave(MeshBuilder& b, bool carpeted) {
    // The grout lies just below the paving and shows through wherever the stones stop short of
    // each other.
    FlatSquare(b.Paint(kGrout), kUp * -0.02f, Vec2(kHalf));
    if (b.Dice().Chance(0.2f)) {
        FlatSquare(b.Paint(kPaving, 0.08f), {}, Vec2(kHalf - 0.04f));
    } else {
        b.Around(4, [&](int) {
            const Color stone = b.Dice().Chance(0.08f) ? Lerp(kPaving, kLeafDark, 0.3f) : kPaving;
            // One quarter of the square, repeated around its middle. Each stone is 0.03 to 0.06
            // short on every side, which leaves the joints open.
            FlatSquare(b.Paint(stone, 0.1f), {kHalf / 2, 0, kHalf / 2}, Vec2(kHalf / 2 - b.Dice().Range(0.03f, 0.06f)));
        });
    }
    if (b.Dice().Chance(0.3f)) {
        const Vec2 spot = b.Dice().InsideUnitCircle() * 0.85f;
        b.Paint(kMasonry, 0.1f).Lump({spot.x, 0.03f, spot.y}, {0.16f, 0.09f, 0.12f}, 0.25f, 0);
    }
    if (!carpeted) return;
    // The two strips lie 0.01 apart in height so that they don't flicker through each other. The
    // lower one is wider by 0.12 on each side and shows as a border. Both run the full length from
    // north to south, so carpeted squares in a column join up.
    FlatSquare(b.Paint(kGold.Shade(0.85f)), kUp * 0.01f, {0.8f, kHalf});
    FlatSquare(b.Paint(kEnemy, 0.03f), kUp * 0.02f, {0.68f, kHalf});
}

void Flood(MeshBuilder& b) {
    FlatSquare(b.PaintGlow(kGlowingWater, 0.8f), kUp * kWaterLevel, Vec2(kHalf));
    for (int glint = 0; glint < 3; ++glint) {
        const Vec2 spot = b.Dice().InsideUnitCircle() * 0.7f;
        FlatSquare(b.PaintGlow(kShallows, 0.8f), {spot.x, kWaterLevel + 0.01f, spot.y},
                   {b.Dice().Range(0.12f, 0.3f), 0.03f});
    }
}

/// Stones in running bond just beyond the square's +z edge.
void Wall(MeshBuilder& b, int courses) {
    for (int course = 0; course < courses; ++course) {
        // The joint changes sides with each course, 0.2 to 0.4 one way and then the other, so two
        // joints never line up.
        const float joint = (course % 2 == 0 ? 0.3f : -0.3f) + b.Dice().Range(-0.1f, 0.1f);
        for (Vec2 span : {Vec2(-kHalf, joint), Vec2(joint, kHalf)}) {
            const Vec3 foot{(span.x + span.y) / 2, kCourse * static_cast<float>(course), kHalf + kWallDepth / 2};
            const Vec2 size{span.y - span.x, kWallDepth};
            b.Paint(kMasonry.Shade(b.Dice().Range(0.88f, 1.12f))).TaperedBox(foot, size, size - 0.09f, kCourse);
        }
    }
}

/// A post that closes the gap where two walls meet.
void Pier(MeshBuilder& b, Vec3 foot, int courses) {
    // The extra 0.1 lifts a post above the walls it joins: 2.3 against 2.2 for four courses.
    const float height = kCourse * static_cast<float>(courses) + 0.1f;
    b.Paint(kMasonry.Shade(0.9f)).TaperedBox(foot, Vec2(0.95f), Vec2(0.85f), height);
    b.Paint(kMasonry.Shade(1.2f)).TaperedBox(foot + kUp * height, Vec2(1.05f), Vec2(0.7f), 0.22f);
}

void PlaceTorch(Object& parent, Vec3 square, const Side& side) {
    constexpr Vec3 kHead{0, 1.7f, kHalf - 0.35f};
    // All torches share the mesh under this name, so it has to be the same for every side; only
    // the object is turned. Fire and light are its children and turn with it.
    const MeshPtr mesh = SharedMesh("WallTorch", [=](MeshBuilder& b) {
        b.Paint(kIronDark).Box({0, 1.15f, kHalf - 0.05f}, {0.26f, 0.34f, 0.14f});
        b.Paint(kWood).Tube({0, 1, kHalf - 0.05f}, kHead, 0.06f, 0.1f, 5);
        b.PaintGlow(kFlame).Lump(kHead, Vec3(0.15f), 0.1f, 0);
    });
    Object& torch = AddModel(parent, "Torch", mesh, square).object();
    torch.SetLocalRotation(Euler(0, side.heading, 0));
    Place(effects::Fire(), kHead, 0, &torch).SetLocalScale(0.45f);
    // The light sits 0.3 further into the room than the flame, away from the wall.
    Light& light = torch.AddChild("Light", kHead + Vec3(0, 0.2f, -0.3f)).Add<Light>();
    light.kind = Light::Kind::Point;
    light.color = Lerp(kFire, kLamp, 0.15f);
    light.intensity = 0.55f;
    light.range = 5;
    light.halo = 0.9f;
    light.flicker = 0.25f;
}

/// How many squares of rock lie between this one and the nearest room, counting itself; at most one past the cave's
/// reach.
int DepthInRock(const CryptMap& map, int column, int row) {
    // Distance counts the longer of the two steps, so a room that touches only at a corner is
    // still at depth 1. If no room is in reach, the starting value of 5 stands and BuildRock
    // leaves the square out.
    int depth = kCaveReach + 1;
    for (int east = -kCaveReach; east <= kCaveReach; ++east) {
        for (int south = -kCaveReach; south <= kCaveReach; ++south) {
            if (!map.IsRock(column + east, row + south))
                depth = std::min(depth, std::max(std::abs(east), std::abs(south)));
        }
    }
    return depth;
}

/// The cave around the rooms: boulders that sink into the dark, and now and then a glowing crystal.
void Boulder(MeshBuilder& b, int depth) {
    // Full rock colour at depth 1, 0.75 of it at depth 2 and 0.25 at depth 4.
    const float light = 1 - static_cast<float>(depth - 1) / kCaveReach;
    // Next to a room the boulder keeps to half a square, so that it doesn't swell into the room.
    // Deeper ones are larger and overlap, which closes the gaps.
    const float radius = depth == 1 ? kHalf : kHalf * b.Dice().Range(1.2f, 1.6f);
    const float height = b.Dice().Range(0.6f, 1.1f);
    b.PaintFade(kCaveDark, -0.6f, Lerp(kCaveDark, kCaveRock, light), 0.5f, 0.08f);
    b.At({}, {0, b.Dice().Range(0.0f, 360.0f), 0}, [&] { b.Lump(kUp * -0.4f, {radius, height, radius}, 0.18f, 0); });
    if (depth == 1 || !b.Dice().Chance(0.14f)) return;
    b.PaintGlow((b.Dice().Chance(0.5f) ? kMagic : kEnergy).Shade(0.8f), 0.6f).Around(3, [&](int shard) {
        b.Tube({0.1f, 0, 0}, {0.35f, height + 0.25f * static_cast<float>(shard), 0}, 0.2f, 0, 4);
    });
}

/// Lays out one square at a time.
class Mason {
public:
    // Map and root are held by reference, so both have to outlive the mason.
    Mason(const CryptMap& map, Object& root) : map_(map), root_(root) {}

    // Everything between Push and Pop is laid out around the square's own middle. AddWalkable
    // comes after and takes the world position itself. Water gets walls and corners like a floor,
    // but no walkable ground.
    void Build(int column, int row) {
        const bool isFloor = map_.IsFloor(column, row);
        b_.Push(map_.Center(column, row));
        isFloor ? Pave(b_, map_.At(column, row) == '=' || map_.At(column, row) == 'T') : Flood(b_);
        for (const Side& side : {kNorth, kEast, kSouth, kWest}) BuildEdge(column, row, side);
        BuildCorners(column, row);
        b_.Pop();
        if (isFloor) AddWalkable(map_.Center(column, row));
    }

    void BuildRock(int column, int row) {
        const int depth = DepthInRock(map_, column, row);
        if (depth <= kCaveReach) b_.At(map_.Center(column, row), [&] { Boulder(b_, depth); });
    }

    // Whatever has piled up becomes a renderer of its own. The check allows a call when nothing
    // was added since the last one.
    void FinishChunk() {
        if (!b_.IsEmpty()) root_.Add<MeshRenderer>(b_.Build("Crypt")).castsShadow = false;
    }

    std::shared_ptr<TriangleMesh> Walkable() const { return walkable_; }

private:
    // Expects a rock square and looks at what lies north of it. A floor there would be hidden by a
    // tall wall, so the wall gets one course; with rock or water behind it, four.
    int CoursesOf(int column, int row) const {
        return map_.IsRock(column, row - 1) || map_.At(column, row - 1) == '~' ? kTallCourses : 1;
    }

    void BuildEdge(int column, int row, const Side& side) {
        const int beyondColumn = column + side.column, beyondRow = row + side.row;
        const bool isFloor = map_.IsFloor(column, row);
        b_.Push({}, {0, side.heading, 0});
        // Water lies lower than the floor, so its edge needs a bank, except towards more water.
        // The box spans from -0.47 to -0.02, from just under the water up to the grout.
        if (!isFloor && map_.At(beyondColumn, beyondRow) != '~') {
            b_.Paint(kGrout).Box({0, kWaterLevel / 2 - 0.02f, kHalf}, {kSquare, -kWaterLevel, 0.1f});
        }
        if (map_.IsRock(beyondColumn, beyondRow)) {
            // To the south, CoursesOf would look back at this very square and raise a tall wall if
            // it held water, so that side is set to one course directly.
            const int courses = side.row > 0 ? 1 : CoursesOf(beyondColumn, beyondRow);
            Wall(b_, courses);
            const Vec3 square = map_.Center(column, row);
            // The block stands on the edge, halfway between the two centres. Its collider is 3
            // high whatever the number of courses, so a low wall stops movement as well.
            Object& block = root_.AddChild("Wall", (square + map_.Center(beyondColumn, beyondRow)) / 2.0f);
            block.SetLocalRotation(Euler(0, side.heading, 0));
            block.SetLayer(layers::kObstacle);
            block.Add<BoxCollider>(Vec3(kSquare, 3, kWallDepth), Vec3(0, 1.5f, kWallDepth / 2));
            // North walls have a torch in every third column. West walls have one in rows 0, 4, 8
            // and east walls in rows 2, 6, 10, so the two sides alternate. Low walls get none.
            const bool isTorchDue = side.row < 0 ? column % 3 == 0 : (row + 2 * (side.column > 0)) % 4 == 0;
            if (courses == kTallCourses && isTorchDue) PlaceTorch(root_, square, side);
        }
        b_.Pop();
    }

    void BuildCorners(int column, int row) {
        for (int east : {-1, 1}) {
            for (int south : {-1, 1}) {
                // Walls meet where both neighbours are rock, and where neither is but the square between them is.
                const bool meets = map_.IsRock(column + east, row) == map_.IsRock(column, row + south);
                if (!meets || !map_.IsRock(column + east, row + south)) continue;
                // South is the direction of growing rows but of falling z, hence the minus sign.
                // The post stands at 1.35 each way, in the middle of the walls' depth.
                const Vec3 corner = Vec3(east, 0, -south) * (kHalf + kWallDepth / 2);
                // Posts on the south side stay low like the wall there; in an inner corner
                // CoursesOf would find rock to the north and make them tall.
                Pier(b_, corner, south > 0 ? 1 : CoursesOf(column + east, row + south));
            }
        }
    }

    void AddWalkable(Vec3 center) {
        // Taken before the corners are added, so that the indices point at this square's own four:
        // the second square uses 4, 5, 6 and 4, 6, 7.
        const auto first = static_cast<std::uint32_t>(walkable_->vertices.size());
        for (Vec3 corner : {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1), Vec3(1, 0, -1)}) {
            walkable_->vertices.push_back(center + corner * kHalf);
        }
        for (std::uint32_t corner : {0, 1, 2, 0, 2, 3}) walkable_->indices.push_back(first + corner);
    }

    const CryptMap& map_;
    Object& root_;
    MeshBuilder b_;
    // Shared with the collider and the nav surface, so it outlives the mason.
    std::shared_ptr<TriangleMesh> walkable_ = std::make_shared<TriangleMesh>();
};

}  // namespace

// Only the span is kept, so the text has to outlive the map. Find runs while `origin_` still has
// its default value and gives the unshifted place of the '@', which Center takes off from then on.
CryptMap::CryptMap(std::span<const std::string_view> rows) : rows_(rows) {
    origin_ = Find('@');
}

// Searches from the north, and from the west within a row. A letter that isn't in the plan gives
// the default vector, so the caller can't tell it from a square at the origin.
Vec3 CryptMap::Find(char letter) const {
    for (int row = 0; row < Rows(); ++row) {
        const std::size_t column = rows_[row].find(letter);
        if (column != std::string_view::npos) return Center(static_cast<int>(column), row);
    }
    return {};
}

// Any position may be asked for, negative ones too. Neighbour checks at the edge of the plan rely
// on that, and so does the cave beyond it.
char CryptMap::At(int column, int row) const {
    const bool isInside = row >= 0 && row < Rows() && column >= 0 && column < std::ssize(rows_[row]);
    return isInside ? rows_[row][column] : ' ';
}

Vec3 CryptMap::Center(int column, int row) const {
    return Vec3(column, 0, -row) * kSquare - origin_;
}

Object& BuildCrypt(const CryptMap& map) {
    const Wiring wiring;
    Object& crypt = Object::Create("Crypt");
    Mason mason(map, crypt);
    // The loops run four squares past the plan on every side, so the cave also surrounds rooms at
    // its edge.
    for (int row = -kCaveReach; row < map.Rows() + kCaveReach; ++row) {
        for (int column = -kCaveReach; column < map.Columns() + kCaveReach; ++column) {
            map.IsRock(column, row) ? mason.BuildRock(column, row) : mason.Build(column, row);
        }
        // Closes a mesh at every third row, negative ones included, which is why the rows after
        // the last multiple of three need one more call below.
        if (row % kRowsInChunk == 0) mason.FinishChunk();
    }
    mason.FinishChunk();
    crypt.SetTag(tags::kGround);
    crypt.SetLayer(layers::kGround);
    // The walkable mesh is complete only after the loop, and collider and navigation share it, so
    // what can be stood on and what can be walked to agree.
    crypt.Add<MeshCollider>(mason.Walkable());
    crypt.Add<NavSurface>().mesh = mason.Walkable();
    return crypt;
}

}  // namespace tide
