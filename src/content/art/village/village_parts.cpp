/*
 * Provides the building parts from which the village's models are put together. Each function adds
 * shapes to the caller's MeshBuilder within the frame in force, so callers place and turn parts by
 * wrapping them in At. Fronts look toward -z, and most parts are placed by their foot, while Deck
 * and Table take the height of their upper surface. Paint set by a part stays in force afterwards,
 * so a caller should choose its own before drawing more.
 */
#include "content/art/village/village_parts.h"

namespace tide::village {

using namespace palette;

// Base is the middle of the roof at eaves height, size.y the rise to the ridge, which runs along
// x, and size.z the full depth from eaves to eaves.
void Roof(MeshBuilder& b, Vec3 base, Vec3 size, Color color) {
    constexpr int kCourses = 3;
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 eaves = base + kForward * (side * size.z / 2);
        const Vec3 ridge = base + kUp * size.y;
        for (int course = 0; course < kCourses; ++course) {
            // Each course laps over the one below.
            const Vec3 lower = Lerp(eaves, ridge, static_cast<float>(course) / kCourses) + kUp * 0.08f;
            // The cast matters: integer division would give 0 for the first two courses and
            // flatten them at the eaves.
            const Vec3 upper = Lerp(eaves, ridge, static_cast<float>(course + 1) / kCourses);
            b.Paint(color.Shade(0.92f + 0.07f * course)).Beam(lower, upper, {size.x, 0.11f});
        }
    }
    b.Paint(color.Shade(0.75f)).Box(base + kUp * (size.y + 0.04f), {size.x + 0.12f, 0.16f, 0.22f});
}

void Walls(MeshBuilder& b, Vec3 base, Vec3 size, float rise, Color color) {
    b.At(base, [&] {
        // Tapering the depth to 0 makes a gable whose ridge runs along x, as Roof's does. Choose a
        // rise that stays below the roof's slope.
        b.Paint(color).Box(kUp * (size.y / 2), size).TaperedBox(kUp * size.y, {size.x, size.z}, {size.x, 0}, rise);
        // The footing is 0.14 wider and deeper than the walls, so it stands out 0.07 on each side.
        b.Paint(kStone, 0.04f).Box(kUp * 0.14f, {size.x + 0.14f, 0.28f, size.z + 0.14f});
        b.Mirrored([&] { Post(b, {size.x / 2, 0, -size.z / 2}, size.y); });
    });
}

void Awning(MeshBuilder& b, Vec3 back, Vec3 front, float width, Color stripe, Color otherStripe) {
    constexpr int kStripes = 7;
    const Vec3 across = kRight * (width / kStripes);
    // Lifting the cloth 0.1 a little past halfway makes it bulge instead of lying flat between its
    // two edges.
    const Vec3 belly = Lerp(back, front, 0.55f) + kUp * 0.1f;
    for (int i = 0; i < kStripes; ++i) {
        const Vec3 left = kRight * (-width / 2) + across * static_cast<float>(i);
        const Vec3 right = left + across;
        // With seven stripes the first and last get the same colour, so the awning looks alike at
        // both ends.
        b.Paint(i % 2 == 0 ? stripe : otherStripe);
        b.Sheet({back + left, back + right, belly + right, belly + left});
        b.Sheet({belly + left, belly + right, front + right, front + left});
        // The hanging edge drops 0.18 at the seams and 0.32 in the middle of a stripe, giving one
        // point per stripe.
        b.Sheet({front + left, front + right, front + right - kUp * 0.18f, front + (left + right) / 2.0f - kUp * 0.32f,
                 front + left - kUp * 0.18f});
    }
}

void Deck(MeshBuilder& b, Vec3 top, Vec2 size, int boards, Color color) {
    const float pitch = size.x / boards;
    for (int i = 0; i < boards; ++i) {
        // Each board is 0.1 thick and centred 0.05 below top, so top is the surface to stand on. A
        // deck 3.6 wide with 6 boards has a pitch of 0.6: the first middle is at -1.5, and boards
        // 0.56 wide leave gaps of 0.04. The count must be above zero.
        const Vec3 middle = top + Vec3(-size.x / 2 + pitch * (i + 0.5f), -0.05f, b.Dice().Range(-0.05f, 0.05f));
        b.Paint(color.Shade(b.Dice().Range(0.88f, 1.04f))).Box(middle, {pitch - 0.04f, 0.1f, size.y});
    }
}

void Post(MeshBuilder& b, Vec3 base, float height, Color color) {
    b.Paint(color).Box(base + kUp * (height / 2), {0.18f, height, 0.18f});
}

void Table(MeshBuilder& b, Vec3 top, Vec2 size, Color color) {
    b.Paint(color).Box(top - kUp * 0.09f, {size.x, 0.18f, size.y}, 0.04f);
    b.At(Flat(top), [&] {
        b.Mirrored([&] {
            // The legs end 0.1 below the surface, inside the slab, which is 0.18 thick, so no gap
            // shows.
            for (const float side : {-1.0f, 1.0f})
                Post(b, {size.x / 2 - 0.2f, 0, side * (size.y / 2 - 0.14f)}, top.y - 0.1f);
        });
    });
}

void Door(MeshBuilder& b, Vec3 base, Color color) {
    b.Paint(color).Extrude(base, {{-0.36f, 0}, {0.36f, 0}, {0.36f, 1}, {0.2f, 1.22f}, {-0.2f, 1.22f}, {-0.36f, 1}},
                           0.2f);
    b.Paint(kGold).Box(base + Vec3(0.2f, 0.6f, -0.12f), Vec3(0.09f));
}

void LitWindow(MeshBuilder& b, Vec3 center) {
    // Frame, pane and bar share one centre and differ in depth: 0.08, 0.12 and 0.16. Each deeper
    // one comes through the one before, on both faces of the wall.
    b.Paint(kWoodDark).Box(center, {0.64f, 0.6f, 0.08f}).Box(center, {0.06f, 0.5f, 0.16f});
    b.PaintGlow(kLamp, 0.8f).Box(center, {0.48f, 0.44f, 0.12f});
}

void Log(MeshBuilder& b, Vec3 from, Vec3 to, float radius, Color bark) {
    // The pale core sticks out 0.02 at both ends to show as cut wood. The two ends must differ, or
    // there is no direction to normalize.
    const Vec3 proud = Normalized(to - from) * 0.02f;
    b.Paint(bark, 0.05f).Tube(from, to, radius, radius, 6);
    b.Paint(kWoodLight.Shade(1.1f)).Tube(from - proud, to + proud, radius * 0.74f, radius * 0.74f, 5);
}

void Crate(MeshBuilder& b, Vec3 base, float side, float heading) {
    b.At(base + kUp * (side / 2), {0, heading, 0}, Vec3(side), [&] {
        // The crate is modelled as a unit cube and scaled by side. The panels are 0.94 wide, so
        // the full-size end frames stand out 0.03 around them and the top lies exactly side above
        // base.
        b.Paint(kWoodLight).Box({}, Vec3(0.94f));
        b.Paint(kWood).Mirrored([&] { b.Box({0.4f, 0, 0}, {0.2f, 1, 1}); });
    });
}

void Boards(MeshBuilder& b, Vec3 base, float length, int count) {
    for (int i = 0; i < count; ++i) {
        // Planks 0.1 thick are stacked 0.12 apart, so the small random turns cannot make them cut
        // into each other.
        b.At(base + kUp * (0.06f + 0.12f * i), {0, b.Dice().Range(-7.0f, 7.0f), 0}, [&] {
            b.Paint(kWoodLight.Shade(i % 2 == 0 ? 0.95f : 1.1f)).Box({}, {length, 0.1f, 0.5f});
        });
    }
}

void Chimney(MeshBuilder& b, Vec3 base, float radius, float height, Color color) {
    const float lip = radius * 1.3f;
    // The shaft stops 0.22 below the mouth to widen into the lip, so height must be greater than
    // that to keep the profile rising.
    b.Paint(color).Lathe(base, {{radius * 1.1f, 0}, {radius, height - 0.22f}, {lip, height - 0.2f}, {lip, height}}, 6);
    b.Paint(kCharcoal).Disc(base + kUp * (height + 0.01f), radius * 0.9f, 6);
}

void Anvil(MeshBuilder& b, Vec3 base) {
    b.At(base, [&] {
        Log(b, {}, kUp * 0.42f, 0.34f);
        b.Paint(kIronDark).TaperedBox(kUp * 0.43f, {0.42f, 0.3f}, {0.2f, 0.16f}, 0.2f);
        b.Paint(kIron).Box(kUp * 0.7f, {0.54f, 0.17f, 0.3f}).Tube({0.26f, 0.71f, 0}, {0.58f, 0.76f, 0}, 0.1f, 0, 5);
    });
}

void Cog(MeshBuilder& b, Vec3 center, float radius, float thickness, int teeth) {
    std::vector<Vec2> outline;
    for (int i = 0; i < 2 * teeth; ++i) {
        const float angle = kPi * i / teeth;
        // Points alternate between the full radius and 0.78 of it, two per tooth: 8 teeth give 16
        // points, 22.5 degrees apart.
        outline.push_back(Vec2(std::cos(angle), std::sin(angle)) * (i % 2 == 0 ? radius : radius * 0.78f));
    }
    // The wheel takes whatever paint the caller has set; only the axle chooses its own.
    b.Extrude(center, outline, thickness);
    b.Paint(kIronDark).Tube(center - kForward * thickness, center + kForward * thickness, radius * 0.22f,
                            radius * 0.22f);
}

void Sails(MeshBuilder& b, float radius, Color cloth) {
    for (int sail = 0; sail < 4; ++sail) {
        // A sail is modelled one unit long and scaled by radius, and a quarter turn separates it
        // from the next.
        b.At({}, {0, 0, 90.0f * sail + 20}, Vec3(radius), [&] {
            b.Paint(kWoodDark).Box({0, 0.5f, 0}, {0.07f, 1, 0.07f});
            b.Paint(cloth).Sheet({{0.03f, 0.25f, 0}, {0.03f, 1, 0}, {0.42f, 0.96f, 0.08f}, {0.28f, 0.28f, 0.05f}});
        });
    }
    // The hub lies outside the scaled frames, so its size has to be multiplied by radius here.
    b.Paint(kGold).Lump({0, 0, -0.04f}, Vec3(0.14f * radius), 0, 0);
}

}  // namespace tide::village
