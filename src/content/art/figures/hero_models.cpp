/*
 * Models the hero's body in one of four armors, and a helmet as a mesh of its own. HeroMesh passes
 * the armor's name to ModelHero, which picks the clothes and shoulder plates by it and then lets
 * ModelBreastplate pick the chest piece by the same name. A name that neither knows gives the
 * sailor's shirt, which is how "Default_Armor" gets its look. The two chains of comparisons must
 * therefore agree.
 */
#include "content/art/figures/hero_models.h"

#include <string>

#include "content/art/figures/body.h"

namespace tide {

using namespace palette;

namespace {

constexpr Color kHeroHair = Color::Hex(0xB5602A);

void ModelHeroHead(MeshBuilder& b) {
    ModelHead(b, kSkin, kHair, Mood::Cheerful);
    b.Mirrored([&] { Spot(b.Paint(Color::Hex(0xF59E86)), {0.178f, 0.16f, kEye.z}, {0.036f, 0.022f}, 6); });
    ModelBackHair(b, kHeroHair.Shade(0.88f));
    // Ends at 0.66. The tufts below start at 0.6 or lower, so their open ends are buried in this
    // hair.
    ModelCrown(b.Paint(kHeroHair, 0.04f), 0.23f);

    const auto tuft = [&](Vec3 root, Vec3 tip) { b.Tube(root, tip, 0.13f, 0, 4); };
    tuft({0.02f, 0.6f, 0.16f}, {0.1f, 0.76f, 0.42f});
    tuft({-0.16f, 0.58f, 0.16f}, {-0.24f, 0.7f, 0.39f});
    tuft({0.18f, 0.57f, 0.13f}, {0.38f, 0.68f, 0.3f});
    tuft({-0.02f, 0.6f, 0}, {0, 0.84f, 0.1f});
    tuft({0.12f, 0.58f, -0.12f}, {0.26f, 0.74f, -0.28f});
    tuft({-0.14f, 0.58f, -0.1f}, {-0.3f, 0.74f, -0.22f});

    // A headband, knotted at the back.
    Rounded(b.Paint(kFriend), {{0.415f, 0.372f, 0.328f}, {0.51f, 0.372f, 0.328f}});
    // Just behind the headband, whose back lies at -0.328.
    const Vec3 knot{0.08f, 0.46f, -0.35f};
    b.Lump(knot, Vec3(0.075f), 0, 0);
    b.Beam(knot, {0.24f, 0.24f, -0.47f}, {0.1f, 0.025f}).Beam(knot, {0, 0.2f, -0.44f}, {0.1f, 0.025f});
}

void ModelBand(MeshBuilder& b, float y, float height, float standOff) {
    // Follows the trunk's chest, which widens from 0.235 to 0.26 over a height of 0.36, about 0.07
    // for each unit. At y = 0.19 with a stand-off of 0.004 the band is 0.259 wide to each side,
    // the chest 0.248. The depth equals the chest's plus the stand-off, so that must be above
    // zero. It fits a figure without a belly.
    Rounded(b, {{y, 0.242f + y * 0.07f + standOff, kChestFront + standOff},
                {y + height, 0.246f + y * 0.07f + standOff, kChestFront + standOff}});
}

void ModelSailorShirt(MeshBuilder& b) {
    b.Paint(kFriend);
    for (const float y : {0.07f, 0.19f, 0.31f}) ModelBand(b, y, 0.055f, 0.004f);
    b.Paint(kDanger).Extrude({0, 0.44f, kChestFront}, {{-0.14f, 0}, {0.14f, 0}, {0, -0.17f}}, 0.05f);
}

void ModelSlats(MeshBuilder& b) {
    for (const float z : {-0.195f, 0.195f}) {
        // The slats are 0.135 wide and 0.145 apart, which leaves a gap of 0.01. The middle one is
        // written as exactly 0, so the comparison below is exact.
        for (const float x : {-0.145f, 0.0f, 0.145f}) {
            b.Paint(x == 0 ? kWoodLight : kWoodLight.Shade(0.88f)).Box({x, 0.22f, z}, {0.135f, 0.38f, 0.05f});
        }
    }
    b.Paint(kWoodDark);
    // The stand-off brings the straps to 0.23, in front of the slats that they hold.
    for (const float y : {0.1f, 0.3f}) ModelBand(b, y, 0.04f, 0.055f);
}

void ModelCuirass(MeshBuilder& b, Color metal, Color trim) {
    Rounded(b.Paint(metal), {{0.03f, 0.25f, 0.19f}, {0.27f, 0.29f, 0.235f}, {0.46f, 0.23f, 0.17f}});
    // The builder keeps the trim paint, so the diamond below gets it too.
    ModelBand(b.Paint(trim), 0.02f, 0.05f, 0.028f);
    b.Extrude({0, 0.26f, 0.225f}, {{0, 0.1f}, {0.08f, 0}, {0, -0.11f}, {-0.08f, 0}}, 0.05f);
}

void ModelPauldrons(MeshBuilder& b, Color plate, Color trim, float size) {
    OnBothSides(b, kRightArm, [&] {
        Rounded(b.Paint(plate), {{-0.08f, size, size}, {0.04f, size, size}, {0.11f, size * 0.55f, size * 0.55f}});
        // The rim is 0.012 wider than the plate and ends where the plate begins: a size of 0.16
        // gives a rim of 0.172.
        Rounded(b.Paint(trim), {{-0.12f, size + 0.012f, size + 0.012f}, {-0.08f, size + 0.012f, size + 0.012f}});
    });
}

void ModelHero(MeshBuilder& b, std::string_view armor) {
    if (armor == "WoodArmor") {
        // Parts that are not named take Outfit's defaults: the sleeves follow the shirt, and the
        // hands are bare skin.
        ModelBody(b, {.shirt = kFriend, .forearms = kWood, .belt = kRope, .trousers = kFriendDark, .shins = kWood});
        ModelPauldrons(b, kWoodLight, kWoodDark, 0.125f);
    } else if (armor == "IronArmor") {
        ModelBody(b, {.shirt = kFriend, .forearms = kIron, .hands = kLeather, .trousers = kFriendDark, .shins = kIron});
        ModelPauldrons(b, kIron.Shade(1.15f), kIronDark, 0.14f);
    } else if (armor == "SteelArmor") {
        ModelBody(b, {.shirt = kFriendDark,
                      .forearms = kSteel,
                      .hands = kIron,
                      .trousers = kFriendDark,
                      .shins = kSteel,
                      .shoes = kIron});
        ModelPauldrons(b, kSteel, kGold, 0.16f);
        b.Bone(kChest).Paint(kFriend);
        // A thin cape behind the back. It hangs from the chest bone alone, so it swings with the
        // trunk and not with the legs.
        Rounded(b, {{-0.3f, 0.33f, 0.025f, -0.36f}, {0.2f, 0.27f, 0.025f, -0.27f}, {0.46f, 0.2f, 0.025f, -0.19f}});
    } else {
        ModelBody(b, {.shirt = kCloth, .trousers = kFriendDark, .shins = kSkin});
        OnBothSides(b, kRightArm, [&] { b.Paint(kFriend).Box({0, -0.2f, 0}, {0.18f, 0.06f, 0.18f}); });
    }
    // The branches above may leave the builder on the left arm, so the chest bone is chosen again
    // here.
    ModelBreastplate(b.Bone(kChest), armor);
    b.Bone(kHips).Paint(kLeather.Shade(1.2f)).Box({-0.2f, -0.04f, -0.17f}, {0.17f, 0.17f, 0.12f}, 0.03f);
    ModelHeroHead(b);
}

}  // namespace

// Leaves the choice of bone to the caller, so the piece can also be modelled outside a body.
void ModelBreastplate(MeshBuilder& b, std::string_view armorName) {
    if (armorName == "WoodArmor") {
        ModelSlats(b);
    } else if (armorName == "IronArmor") {
        ModelCuirass(b, kIron.Shade(1.15f), kIronDark);
    } else if (armorName == "SteelArmor") {
        ModelCuirass(b, kSteel, kGold);
    } else {
        ModelSailorShirt(b);
    }
}

MeshPtr HeroMesh(std::string_view armorName) {
    return SharedMesh("Hero " + std::string(armorName), [armorName](MeshBuilder& b) { ModelHero(b, armorName); });
}

MeshPtr HelmetMesh() {
    // Chooses no bone: the mesh is measured from the head bone's origin and has to hang there
    // unmoved. Its half width of 0.41 clears the headband's 0.372.
    return SharedMesh("Helmet", [](MeshBuilder& b) {
        Rounded(b.Paint(kIron.Shade(1.2f)), {{0.44f, 0.41f, 0.4f}, {0.72f, 0.39f, 0.41f}, {0.88f, 0.18f, 0.2f}});
        Rounded(b.Paint(kIronDark), {{0.4f, 0.44f, 0.43f}, {0.5f, 0.44f, 0.43f}});
        b.Box({0, 0.33f, 0.36f}, {0.07f, 0.2f, 0.05f});
        b.Mirrored([&] { b.Box({0.39f, 0.27f, -0.05f}, {0.06f, 0.3f, 0.36f}); });
        b.Paint(kFriend).Hose({{0, 0.84f, 0.1f}, {0, 1.02f, -0.08f}, {0, 0.9f, -0.4f}}, 0.1f, 0.03f);
    });
}

}  // namespace tide
