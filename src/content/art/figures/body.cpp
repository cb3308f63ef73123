/*
 * Builds a person's body from coloured solids, each placed relative to the bone that carries it.
 * Rounded, Spot and OnBothSides turn slices, flat polygons and mirrored parts into builder calls,
 * and the modelling functions feed them measurements. The current bone and paint are state kept in
 * the builder, so the order of calls decides which bone and colour a solid gets.
 */
#include "content/art/figures/body.h"

#include <cmath>

namespace tide {

using namespace palette;

namespace {

/// A piece of a limb that hangs from its bone and overlaps the joints at both ends.
void Segment(MeshBuilder& b, float length, float topWidth, float bottomWidth) {
    // A segment of length 0.3 runs from 0.34 below its bone to 0.04 above it, which hides the gap
    // when the joint bends.
    constexpr float kOverlap = 0.04f;
    b.TaperedBox({0, -length - kOverlap, 0}, Vec2(bottomWidth), Vec2(topWidth), length + 2 * kOverlap);
}

void ModelTrunk(MeshBuilder& b, const Outfit& outfit) {
    // The belly widens the hips, the belt and the lowest slice of the chest. The chest's upper
    // slices leave it out, so a stout figure tapers back to the slim one's shoulders.
    const float girth = outfit.belly;
    b.Bone(kHips).Paint(outfit.trousers).Box({0, -0.04f, 0}, {0.42f + girth, 0.16f, 0.28f + girth});
    Rounded(b.Paint(outfit.belt), {{0, 0.255f + girth, 0.19f + girth}, {0.09f, 0.255f + girth, 0.19f + girth}});
    Spot(b.Paint(kGold), {0, 0.045f, 0.194f + girth}, {0.05f, 0.04f});
    Rounded(b.Bone(kChest).Paint(outfit.shirt),
            {{0, 0.235f + girth, kChestFront + girth}, {0.36f, 0.26f, kChestFront}, {0.47f, 0.19f, 0.13f}});
}

void ModelEyes(MeshBuilder& b, Color brows, Mood mood) {
    // Layers in the same plane would flicker against each other, so what is painted on top moves
    // 0.003 forward, and the fierce brow, above two layers, twice that.
    const Vec3 lift{0, 0, 0.003f};
    b.Mirrored([&] {
        if (mood == Mood::Fierce) {
            Spot(b.Paint(kWhite), kEye, {0.072f, 0.062f}, 6);
            Spot(b.Paint(kInk), kEye + Vec3(-0.015f, 0, 0) + lift, {0.03f, 0.04f});
            Spot(b.Paint(brows), kEye + Vec3(0, 0.065f, 0) + lift * 2.0f, {0.092f, 0.03f}, 4, 22);
            return;
        }
        Spot(b.Paint(kInk), kEye, {0.05f, 0.07f}, 8);
        Spot(b.Paint(kWhite), kEye + Vec3(0.012f, 0.024f, 0) + lift, {0.014f, 0.017f});
        // A positive tilt lowers the inner end of the brow into a frown, a negative one lowers the
        // outer end. Mirroring turns the other brow the opposite way.
        Spot(b.Paint(brows), kEye + Vec3(0, 0.11f, 0), {0.064f, 0.017f}, 4, mood == Mood::Stern ? 12 : -7);
    });
}

void ModelMouth(MeshBuilder& b, Mood mood) {
    const Vec3 mouth{0, 0.125f, kEye.z};
    b.Paint(kEnemyDark);
    if (mood == Mood::Cheerful) {
        // The corners run round in the same direction as those of Spot, so that the face looks the
        // same way. The upper edge is the longer one, which makes a grin.
        b.Face({mouth + Vec3(0.075f, 0.02f, 0), mouth + Vec3(-0.075f, 0.02f, 0), mouth + Vec3(-0.04f, -0.03f, 0),
                mouth + Vec3(0.04f, -0.03f, 0)});
    } else if (mood == Mood::Stern) {
        Spot(b, mouth, {0.055f, 0.012f});
    } else {
        Spot(b, mouth, {0.1f, 0.032f}, 4, 6);
        Spot(b.Paint(kWhite), mouth + Vec3(0, 0.008f, 0.003f), {0.085f, 0.016f}, 4, 6);
    }
}

}  // namespace

void Rounded(MeshBuilder& b, const std::vector<Slice>& slices) {
    constexpr float kFlatShare = 0.66f;
    std::vector<std::vector<Vec3>> rings;
    // The names are bound by position to the fields of Slice. As those are all floats, reordering
    // them there would swap measurements without an error.
    for (const auto& [y, x, depth, z] : slices) {
        const float flatX = x * kFlatShare;
        const float flatZ = depth * kFlatShare;
        // Eight corners for each slice, in the same order, so that corner n of one ring meets
        // corner n of the next. With a half width of 0.3 the flat front runs from -0.198 to 0.198,
        // and the rest is cut off at the corners.
        rings.push_back({{-flatX, y, z + depth},
                         {flatX, y, z + depth},
                         {x, y, z + flatZ},
                         {x, y, z - flatZ},
                         {flatX, y, z - depth},
                         {-flatX, y, z - depth},
                         {-x, y, z - flatZ},
                         {-x, y, z + flatZ}});
    }
    b.Loft(rings);
}

void Spot(MeshBuilder& b, Vec3 center, Vec2 halfSize, int sides, float tilt) {
    // Pushes the corners out until the middles of the edges touch the half size. For 4 sides the
    // factor is 1.414, which cancels the 0.707 of a 45 degree corner, so the rectangle gets its
    // exact size. It takes at least 3 sides.
    const float reach = 1 / std::cos(kPi / static_cast<float>(sides));
    const Quat tilted = AngleAxis(tilt, kForward);
    std::vector<Vec3> corners;
    for (int corner = 0; corner < sides; ++corner) {
        // The half step puts an edge, not a corner, at the top.
        const float angle = 2 * kPi * (static_cast<float>(corner) + 0.5f) / static_cast<float>(sides);
        corners.push_back(center + tilted * Vec3(Vec2(-std::sin(angle), std::cos(angle)) * halfSize * reach, 0));
    }
    b.Face(corners);
}

void OnBothSides(MeshBuilder& b, Joint rightJoint, const MeshBuilder::Part& part) {
    b.Bone(rightJoint).At({}, part);
    // Relies on the left joints following one another in the same order as the right ones. `part`
    // runs twice, and the builder stays on the left bone, so choose a bone again before modelling
    // on.
    b.Bone(rightJoint + kLeftArm - kRightArm).At({}, {}, {-1, 1, 1}, part);
}

void ModelBody(MeshBuilder& b, const Outfit& outfit) {
    ModelTrunk(b, outfit);
    OnBothSides(b, kRightArm, [&] { Segment(b.Paint(outfit.sleeves), kPerson.upperArm - 0.02f, 0.18f, 0.16f); });
    OnBothSides(b, kRightForearm, [&] { Segment(b.Paint(outfit.forearms), kPerson.forearm - 0.07f, 0.12f, 0.135f); });
    OnBothSides(b, kRightHand, [&] { b.Paint(outfit.hands).Lump({}, Vec3(0.115f), 0, 0); });
    OnBothSides(b, kRightThigh, [&] { Segment(b.Paint(outfit.trousers), kPerson.thigh, 0.2f, 0.19f); });
    OnBothSides(b, kRightShin, [&] { Segment(b.Paint(outfit.shins), kPerson.shin - 0.02f, 0.15f, 0.14f); });
    OnBothSides(b, kRightFoot, [&] {
        // The sole starts at the ankle's height below the foot bone, which is ground level when
        // the leg is straight.
        b.Paint(outfit.shoes).TaperedBox({0, -kPerson.ankleHeight, 0.05f}, {0.2f, 0.32f}, {0.17f, 0.24f}, 0.13f);
    });
}

void ModelHead(MeshBuilder& b, Color skin, Color brows, Mood mood) {
    Rounded(b.Bone(kHead).Paint(skin),
            {{-0.02f, 0.23f, 0.2f}, {0.08f, 0.33f, kFaceFront}, {0.47f, 0.33f, kFaceFront}, {0.58f, 0.23f, 0.19f}});
    b.Paint(skin * Color{1, 0.88f, 0.84f}).Tube({0, 0.2f, kFaceFront}, {0, 0.19f, kFaceFront + 0.08f}, 0.05f, 0, 4);
    // The ears keep the nose's redder paint, since nothing repaints in between.
    b.Mirrored([&] { b.Tube({0.32f, 0.23f, 0.03f}, {0.42f, 0.26f, 0.01f}, 0.08f, 0, 4); });
    ModelEyes(b, brows, mood);
    ModelMouth(b, mood);
}

void ModelBackHair(MeshBuilder& b, Color color) {
    Rounded(b.Bone(kHead).Paint(color), {{0.1f, 0.3f, 0.15f, -0.17f}, {0.46f, 0.355f, 0.25f, -0.07f}});
}

void ModelCrown(MeshBuilder& b, float height) {
    // The default height ends at 0.63, just over the bald head's top at 0.58. At 0.15 or less the
    // skull would come through.
    constexpr float kHairline = 0.43f;
    Rounded(
        b.Bone(kHead),
        {{kHairline, 0.36f, 0.315f}, {kHairline + height * 0.6f, 0.345f, 0.3f}, {kHairline + height, 0.21f, 0.18f}});
}

void ModelBeard(MeshBuilder& b, Color color, float length) {
    // A length of 0.15 puts the tip 0.15 below the head bone. The slices must climb, so `-length`
    // has to stay below 0.02.
    Rounded(b.Bone(kHead).Paint(color),
            {{-length, 0.1f, 0.06f, 0.26f}, {0.02f, 0.3f, 0.17f, 0.16f}, {0.1f, 0.345f, 0.19f, 0.11f}});
    b.Mirrored([&] { b.Tube({0, 0.155f, kFaceFront + 0.02f}, {0.2f, 0.1f, kFaceFront + 0.03f}, 0.042f, 0, 4); });
}

}  // namespace tide
