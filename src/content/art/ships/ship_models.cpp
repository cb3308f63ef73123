/*
 * Builds ships from a table of designs. HullLines turns a place along the ship and a height up its
 * side into a point, and the strakes, deck, masts and gun ports all take their positions from it,
 * so a change to its curves moves everything together. ModelHull makes the part that both public
 * mesh functions use, and ModelRigging adds masts and sails for the full ship. Lengthwise places
 * run from 0 at the stern to 1 at the bow.
 */
#include "content/art/ships/ship_models.h"

#include <string>

#include "content/art/palette.h"
#include "engine/math/curve.h"
#include "engine/render/mesh_builder.h"

namespace tide {
namespace {

using namespace palette;

struct Mast {
    float along;  ///< 0 at the stern, 1 at the bow.
    float height;
    // One hangs a single tall sail; two or more split the hoist into a course and a topsail, and
    // no third is modelled.
    int sails;
};

struct Design {
    std::string name;
    float length, beam;
    Color planks, trim, sail, sailStripe;
    // List them from stern to bow, with at least one, because ModelRigging takes the last as the
    // foremast.
    std::vector<Mast> masts;
    // Each entry yields two gun ports, and their order follows this list, so start with the gun
    // nearest 0.5.
    std::vector<float> gunsAlong;
    bool raider = false;
};

Design DesignOf(ShipLook look) {
    const Color tarred = Color::Hex(0x54382F);
    switch (look) {
        case ShipLook::Gull: return {"Gull", 7.5f, 3.3f, kWood, kFriend, kCloth, kFriend, {{0.6f, 6.4f, 1}}, {0.42f}};
        case ShipLook::Petrel:
            return {"Petrel",     9,      3.6f,      kWoodLight.Shade(0.9f),
                    kFriendDark,  kCloth, kShallows, {{0.36f, 6.4f, 1}, {0.68f, 7.4f, 2}},
                    {0.44f, 0.6f}};
        case ShipLook::Albatross:
            return {"Albatross",
                    10.8f,
                    4.1f,
                    kFriendDark,
                    kGold,
                    kCloth,
                    kGold,
                    {{0.27f, 6.6f, 1}, {0.52f, 8.6f, 2}, {0.76f, 7.2f, 2}},
                    {0.47f, 0.61f, 0.34f}};
        case ShipLook::Cutter:
            return {"Cutter", 7.5f, 3.2f, tarred, kEnemy, kEnemy, kEnemyDark, {{0.58f, 6.4f, 1}}, {0.42f}, true};
        case ShipLook::Flagship:
            return {"Flagship", 10,  4, tarred, kEnemy, kCharcoal, kEnemy, {{0.36f, 7, 1}, {0.68f, 8.2f, 2}},
                    {0.5f},     true};
    }
    return {};
}

/// The lines of a hull: its outline at every rib, from stern to bow.
class HullLines {
public:
    // Every key of the curves in Side is also a rib, so no corner of the outline is skipped. A new
    // key needs a rib here to show in full.
    static constexpr float kRibs[] = {0, 0.12f, 0.24f, 0.45f, 0.66f, 0.85f, 1};
    static constexpr float kKeel = -0.45f;

    explicit HullLines(const Design& design) : length_(design.length), beam_(design.beam) {}

    /// On the starboard side; `rise` runs from 0 at the keel to 1 at the rail.
    Vec3 Side(float along, float rise) const {
        // Fullness is a share of the half beam and sheer is the rail's height. For Gull at 0.24
        // the rail is at x 1.65 * 0.96 = 1.584, y 1.3 and z -0.26 * 7.5 = -1.95.
        const Curve fullness{{0, 0.7f}, {0.24f, 0.96f}, {0.45f, 1}, {0.66f, 0.92f}, {0.85f, 0.6f}, {1, 0.04f}};
        const Curve sheer{{0, 1.6f}, {0.24f, 1.3f}, {0.66f, 1.3f}, {0.85f, 1.5f}, {1, 1.85f}};
        // The root makes the side swell quickly above the keel: a quarter of the way up, the flare
        // is already 0.8, half of its gain. A negative rise would give no valid number.
        const float flare = Lerp(0.6f, 1.0f, std::sqrt(rise));
        const float rake = Lerp(0.84f, 1.0f, rise);
        return {beam_ / 2 * fullness.Evaluate(along) * flare, Lerp(kKeel, sheer.Evaluate(along), rise),
                (along - 0.5f) * length_ * rake};
    }
    Vec3 Midline(float along) const { return Side(along, 1) * Vec3(0, 1, 1); }

private:
    float length_, beam_;
};

Vec3 ToPort(Vec3 point) {
    return point * Vec3(-1, 1, 1);
}

void ModelStrake(MeshBuilder& b, const HullLines& lines, float from, float to) {
    std::vector<std::vector<Vec3>> ribs;
    for (const float along : HullLines::kRibs) {
        const Vec3 low = lines.Side(along, from), high = lines.Side(along, to);
        // Each rib lists its corners in the same order round the hull, so that the loft joins like
        // with like.
        ribs.push_back({low, high, ToPort(high), ToPort(low)});
    }
    b.Loft(ribs);
}

void ModelDeck(MeshBuilder& b, const Design& design, const HullLines& lines) {
    constexpr int kPlanks = 6;
    constexpr Vec3 kProud{0, 0.02f, 0};
    for (std::size_t rib = 1; rib < std::size(HullLines::kRibs); ++rib) {
        // The top strake's loft has its upper edge at this same height; the small lift keeps the
        // planks from lying in one plane with it.
        const Vec3 aft = lines.Side(HullLines::kRibs[rib - 1], 1) + kProud;
        const Vec3 fore = lines.Side(HullLines::kRibs[rib], 1) + kProud;
        for (int plank = 0; plank < kPlanks; ++plank) {
            const auto across = [plank](Vec3 edge, int side) {
                // Each rib is cut into equal shares from port to starboard, so the planks narrow
                // with the hull. Plank 0 starts on the port edge and plank 5 ends on the starboard
                // edge, at 6/6.
                return Lerp(ToPort(edge), edge, static_cast<float>(plank + side) / kPlanks);
            };
            b.Paint((design.raider ? kWood : kWoodLight).Shade(plank % 2 ? 1 : 0.92f));
            b.Face({across(aft, 0), across(fore, 0), across(fore, 1), across(aft, 1)});
        }
        b.Paint(design.trim).Mirrored([&] { b.Beam(aft + kUp * 0.1f, fore + kUp * 0.1f, {0.24f, 0.3f}); });
    }
}

void ModelSternCastle(MeshBuilder& b, const Design& design, const HullLines& lines) {
    const Vec2 size{design.beam * 0.72f, design.length * 0.2f};
    constexpr float kHeight = 1.05f;
    // The castle is a fifth of the ship's length and centred at 0.1, so it runs from the stern
    // rail to 0.2. Sinking it by 0.2 hides its foot where the deck slopes.
    b.At(lines.Midline(0.1f) - kUp * 0.2f, [&] {
        b.Paint(design.planks).TaperedBox({}, size, size * 1.04f, kHeight);
        b.Paint(design.trim).Box({0, kHeight, 0}, {size.x * 1.14f, 0.2f, size.y * 1.16f}, 0.06f);
        b.Paint(kWoodLight).Box({0, kHeight + 0.1f, 0}, {size.x * 0.94f, 0.04f, size.y * 0.9f});
        for (const float across : {-0.3f, 0.0f, 0.3f}) {
            // One box runs right through the castle and shows as a window at both ends. Its 1.06
            // must stay above the 1.04 to which the walls widen.
            b.PaintGlow(kLamp).Box({across * size.x, 0.55f, 0}, {0.36f, 0.38f, size.y * 1.06f});
        }
        const Vec3 lantern{0, kHeight + 0.75f, -size.y / 2};
        b.Paint(kIronDark)
            .Tube(lantern - kUp * 0.7f, lantern, 0.05f, 0.05f, 4)
            .Cone(lantern + kUp * 0.3f, 0.26f, 0.2f, 5);
        b.PaintGlow(kLamp).Cylinder(lantern, 0.17f, 0.3f, 5);
        const Vec3 wheel{0, kHeight + 0.55f, size.y * 0.25f};
        b.Paint(kWoodDark).Beam(wheel - kUp * 0.5f, wheel, {0.14f, 0.14f});
        b.At(wheel, {90, 0, 0}, [&] { b.Torus({}, 0.3f, 0.06f, 6); });
    });
}

void ModelHull(MeshBuilder& b, const Design& design) {
    const HullLines lines(design);
    // Each strake begins at the rise where the one before ends; move both numbers together or a
    // gap opens in the side.
    ModelStrake(b.Paint(kWoodDark, 0.03f), lines, 0, 0.42f);
    ModelStrake(b.Paint(design.planks, 0.04f), lines, 0.42f, 0.68f);
    ModelStrake(b.Paint(design.raider ? kBone : kCloth), lines, 0.68f, 0.78f);
    ModelStrake(b.Paint(design.planks.Shade(1.08f), 0.04f), lines, 0.78f, 1);
    ModelDeck(b, design, lines);
    ModelSternCastle(b, design, lines);
    b.Paint(kWoodDark).Cylinder(lines.Midline(0.8f) + kRight * 0.35f, 0.28f, 0.6f, 6);
    if (!design.raider) return;
    // The ram starts 0.4 inside the bow, so no gap shows at its root. On the Cutter it leaves the
    // hull at z 3.45 and ends at 4.95, well ahead of the rail's 3.75.
    const Vec3 ram = lines.Side(1, 0.5f) * Vec3(0, 1, 1);
    b.Paint(kBone).Tube(ram - kForward * 0.4f, ram + Vec3(0, 0.3f, 1.5f), 0.35f, 0, 5);
}

void ModelSkull(MeshBuilder& b, Vec3 center, float size) {
    b.At(center, {}, Vec3(size), [&] {
        b.Paint(kBone).Sphere({0, 0.1f, 0}, {0.5f, 0.45f, 0.2f}, 7).Box({0, -0.38f, 0}, {0.5f, 0.3f, 0.3f});
        // The boxes are 0.42 deep against the skull's 0.4, so the eyes show on both faces.
        b.Paint(kInk).Mirrored([&] { b.Box({0.2f, 0.05f, 0}, {0.22f, 0.24f, 0.42f}); });
    });
}

/// A square sail that hangs from the origin and bellies forward.
void ModelSail(MeshBuilder& b, const Design& design, Vec2 size) {
    constexpr int kCloths = 5, kRows = 3;
    const float belly = size.x * 0.22f;
    const auto point = [&](int cloth, int row) {
        const float x = static_cast<float>(cloth) / kCloths * 2 - 1, drop = static_cast<float>(row) / kRows;
        // The sine is 0 at the yard, which pins the head of the sail, peaks about two thirds of
        // the way down and eases to 0.75 at the foot. The side edges keep 45% of the middle's
        // belly.
        const float fill = (1 - 0.55f * x * x) * std::sin(drop * 2.3f);
        return Vec3(x * size.x / 2 * Lerp(0.9f, 1.0f, drop), -drop * size.y, 0.16f + belly * fill);
    };
    for (int cloth = 0; cloth < kCloths; ++cloth) {
        b.PaintGlow(cloth % 2 ? design.sailStripe : design.sail, 0.3f);
        for (int row = 0; row < kRows; ++row) {
            b.Sheet({point(cloth, row), point(cloth + 1, row), point(cloth + 1, row + 1), point(cloth, row + 1)});
        }
    }
    b.Paint(kWoodDark).Tube({-size.x * 0.54f, 0, 0.14f}, {size.x * 0.54f, 0, 0.14f}, 0.09f, 0.09f, 4);
    // The flat cloth reaches about 0.83 of the belly at half height, so 0.87 sets the skull
    // slightly ahead of it. The Flagship's topsail, 2.05 tall, only just qualifies.
    if (design.raider && size.y > 2) ModelSkull(b, {0, -size.y / 2, 0.16f + belly * 0.87f}, size.y * 0.42f);
}

void ModelMast(MeshBuilder& b, const Design& design, const HullLines& lines, const Mast& mast) {
    // Braced round, the sails show some cloth to the camera on every heading.
    constexpr float kBrace = 24;
    constexpr float kHeadroom = 1.7f;
    const Vec3 foot = lines.Midline(mast.along);
    const Vec3 head = foot + kUp * mast.height;
    b.Paint(kWoodDark).Tube(foot, head, 0.19f, 0.09f, 5);

    // What is left for sails after the headroom below and 1.1 at the masthead. The Petrel's 7.4
    // mast gives 4.6: a course of 2.67, a topsail of 1.75 and a gap of 0.18 between them.
    const float hoist = mast.height - kHeadroom - 1.1f;
    const float courseHeight = mast.sails > 1 ? hoist * 0.58f : hoist;
    const float width = design.beam * 1.3f;
    b.At(foot, {0, kBrace, 0}, [&] {
        // A sail hangs down from its origin, so it is placed at its top edge; the course's foot
        // then comes out at the headroom.
        b.At(kUp * (kHeadroom + courseHeight), [&] { ModelSail(b, design, {width, courseHeight}); });
        // This leaves only the lambda; the lathed top, shrouds and pennant below are still
        // modelled.
        if (mast.sails < 2) return;
        b.At(kUp * (kHeadroom + hoist), [&] { ModelSail(b, design, {width * 0.72f, hoist * 0.38f}); });
    });

    b.Paint(kWood).Lathe(head - kUp * 1.0f, {{0.2f, 0}, {0.42f, 0.3f}}, 6);
    b.Paint(kRope).Mirrored([&] { b.Tube(lines.Side(mast.along - 0.1f, 1), head - kUp, 0.035f, 0.035f, 3); });
    b.At(head, [&] { b.PaintGlow(design.trim, 0.3f).Sheet({{0, 0, 0}, {0.5f, -0.25f, -1.5f}, {0, -0.55f, 0}}); });
}

void ModelRigging(MeshBuilder& b, const Design& design) {
    const HullLines lines(design);
    for (const Mast& mast : design.masts) ModelMast(b, design, lines, mast);

    const Mast& foremast = design.masts.back();
    const Vec3 stay = lines.Midline(foremast.along) + Vec3(0, foremast.height - 1.2f, 0.9f);
    const Vec3 bowspritEnd = lines.Midline(1) + Vec3(0, 0.6f, 1.6f);
    b.Paint(kWoodDark).Tube(lines.Midline(0.9f), bowspritEnd, 0.15f, 0.07f, 5);
    b.PaintGlow(design.sail, 0.3f).Sheet({stay, bowspritEnd, lines.Midline(0.9f) + Vec3(0.5f, 0.9f, 0)});
}

}  // namespace

MeshPtr BareHullMesh(ShipLook look) {
    const Design design = DesignOf(look);
    // The prefix keeps this name apart from the full ship's, which is built from the same design.
    return SharedMesh("Hull " + design.name, [&](MeshBuilder& b) { ModelHull(b, design); });
}

ShipModel ModelShip(ShipLook look) {
    const Design design = DesignOf(look);
    // The length is the design's own, measured at the rail; the bowsprit and a raider's ram reach
    // beyond it.
    ShipModel model{.length = design.length, .beam = design.beam};
    model.mesh = SharedMesh("Ship " + design.name, [&](MeshBuilder& b) {
        ModelHull(b, design);
        ModelRigging(b, design);
    });
    for (const float along : design.gunsAlong) {
        // Side gives the starboard rail, so this point is 0.65 inboard on that side, and ToPort
        // mirrors it for the second port.
        const Vec3 port = HullLines(design).Side(along, 1) - kRight * 0.65f;
        model.gunPorts.insert(model.gunPorts.end(), {port, ToPort(port)});
    }
    return model;
}

}  // namespace tide
