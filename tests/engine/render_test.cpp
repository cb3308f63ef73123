/*
 * Builds small meshes and scenes with known answers and compares them with what the renderer
 * produces: signed volumes, triangle counts, single pixels and log lines. A test that looks at the
 * screen makes a TestEngine that draws and reads screenshots or statistics through
 * Graphics::Current(), with PixelAt asking the main camera where a point in the world lands. The
 * particle test draws nothing and counts the entries of a draw list instead.
 */
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/canvas_list.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/particles.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "engine/scene/prefab.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "tests/support/test_engine.h"

namespace tide {
namespace {

constexpr Color kRed{1, 0, 0}, kPanel{0.2f, 0.4f, 0.9f};

/// Positive when the triangles face outward.
float Volume(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vertex &a = mesh.vertices[mesh.indices[i]], &b = mesh.vertices[mesh.indices[i + 1]],
                     &c = mesh.vertices[mesh.indices[i + 2]];
        // The winding gives this cross product its direction, so a triangle wound against its
        // normal fails here even if the total comes out right.
        EXPECT_GE(Dot(Cross(b.position - a.position, c.position - a.position), a.normal), 0);
        // Each triangle spans a tetrahedron with the origin, and this is its signed volume. In a
        // closed mesh the parts outside the solid cancel, wherever the origin lies.
        volume += Dot(a.position, Cross(b.position, c.position)) / 6;
    }
    return volume;
}

MeshPtr Block(Color color, Vec3 size) {
    return MeshBuilder().Paint(color).Box({}, size).Build();
}

// Screen heights count up from the bottom and bitmap rows count down from the top, hence the flip:
// in a shot 100 high, a height of 0.5 becomes row 99. The point must be in view.
Color32 PixelAt(Vec3 point) {
    const Bitmap shot = Graphics::Current().Screenshot();
    const Vec3 screen = Camera::Main().WorldToScreen(point);
    return shot.At(static_cast<int>(screen.x), shot.height - 1 - static_cast<int>(screen.y));
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardEvenInAMirror) {
    const std::vector<Vec2> ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const std::vector<Vec2> reversedEll(ell.rbegin(), ell.rend());
    // The simple shapes can be worked out by hand: the four-sided cone has a base of 2 and a
    // height of 3, so 2 * 3 / 3 = 2. The L shape covers 3, so its prism of height 2 holds 6,
    // whichever way its outline runs.
    const std::vector<std::pair<float, std::function<void(MeshBuilder&)>>> solids{
        {6, [](auto& b) { b.Box({}, {1, 2, 3}); }},          {5.88f, [](auto& b) { b.Box({}, {1, 2, 3}, 0.1f); }},
        {4, [](auto& b) { b.Beam({}, {0, 2, 0}, {1, 2}); }}, {1, [](auto& b) { b.TaperedBox({}, {1, 2}, {1, 0}, 1); }},
        {2, [](auto& b) { b.Cone({}, 1, 3, 4); }},           {6, [](auto& b) { b.Tube({}, {0, 0, -3}, 1, 1, 4); }},
        {2.54f, [](auto& b) { b.Lump({}, Vec3(1), 0, 0); }}, {4.16f, [](auto& b) { b.Sphere({}, 1, 48); }},
        {25.07f, [](auto& b) { b.Torus({}, 2, 1, 48); }},    {3, [&](auto& b) { b.Extrude({}, ell, 1); }},
        {6, [&](auto& b) { b.Prism({}, reversedEll, 2); }},
    };
    for (const auto& solid : solids) {
        MeshBuilder b;
        // Mirrored yields the solid and its reflection, hence the halving below. A reflection left
        // inside out would cancel the original, 6 - 6 = 0. The shift matters too: a face in a
        // plane through the origin adds no volume, so a cone without its base could pass unmoved.
        b.Mirrored([&] { b.At({3, 1, 2}, {10, 20, 30}, [&] { solid.second(b); }); });
        EXPECT_NEAR(Volume(*b.Build()) / 2, solid.first, 0.03f);
    }
}

TEST(Drawing, ShowsModelsWhereTheCameraSaysWithShadowsAndOutlines) {
    TestEngine engine({.draws = true});
    Object::Create("Floor", {0, -0.5f, 0}).Add<MeshRenderer>(Block(kWhite, {60, 1, 60}));
    Object& block = Object::Create("Block", {-2, 3, 0});
    auto& renderer = block.Add<MeshRenderer>(Block(kRed, Vec3(1)));
    Object::Create("Behind the camera", {0, 1, -25}).Add<MeshRenderer>(renderer.mesh);
    engine.Draw();

    // The block hangs 3 above the floor, so its shadow falls three times the slant away from the
    // spot below it.
    const Vec3 shadow = Flat(block.Position()) + Lighting().ShadowSlant() * 3.0f;
    // Floor and block have 12 triangles each; the block behind the camera must not be counted.
    EXPECT_EQ(Graphics::Current().Stats().triangles, 24);
    EXPECT_EQ(PixelAt(block.Position()).g, 0);
    EXPECT_LT(PixelAt(shadow).r, PixelAt({3, 0, -3}).r - 50);
    const Ray ray = Camera::Main().ScreenRay(Camera::Main().WorldToScreen(shadow));
    EXPECT_LT(Distance(ray.PointAt(Distance(ray.origin, shadow)), shadow), 0.001f);

    // The block reaches 0.5 from its centre, so this point is 0.15 past its side and turns red
    // when the outline is added.
    const Vec3 beside = block.Position() + Vec3(0.65f, 0.3f, 0);
    EXPECT_GT(PixelAt(beside).g, 100);
    renderer.material = Material::Flash();
    auto& outline = block.Add<Outline>();
    outline.color = kRed;
    outline.width = 20;
    engine.Draw();
    EXPECT_GT(PixelAt(block.Position()).g, 200);
    EXPECT_EQ(PixelAt(beside).g, 0);
    EXPECT_TRUE(engine.Errors().empty());
}

TEST(Drawing, NothingIsDrawnBehindAnOpaquePanelButWhatShowsBesideIt) {
    TestEngine engine({.draws = true});
    Object::Create("Floor", {0, -0.5f, 0}).Add<MeshRenderer>(Block(kWhite, {60, 1, 60}));
    const MeshPtr red = Block(kRed, Vec3(1));
    const Vec3 behind{0, 0.5f, 0}, beside{3, 0.5f, 0};
    Object::Create("Behind", behind).Add<MeshRenderer>(red);
    Object::Create("Beside", beside).Add<MeshRenderer>(red);
    const Vec2 middle(Camera::Main().WorldToScreen(behind));
    Object& canvas = Object::Create("Canvas");
    canvas.Add<Canvas>();
    Object& panel = AddElement(canvas, "Panel", Pinned(Pin::kBottomLeft, middle - 80.0f, Vec2(160)));
    Image& image = panel.Add<Image>();
    image.solid = true;
    image.color = kPanel;
    ASSERT_GT(Camera::Main().WorldToScreen(beside).x - middle.x, 100);
    // And one beyond each of its other sides.
    std::vector<Vec3> around;
    for (const Vec2& step : {Vec2(-110, 0), Vec2(0, 110), Vec2(0, -110)}) {
        const Ray ray = Camera::Main().ScreenRay(middle + step);
        // Finds the distance at which the ray reaches the blocks' height: from 10 up with a slope
        // of -0.5 it is (0.5 - 10) / -0.5 = 19. The ray must not be level, or this divides by
        // zero.
        around.push_back(ray.PointAt((behind.y - ray.origin.y) / ray.direction.y));
        Object::Create("Around", around.back()).Add<MeshRenderer>(red);
    }

    engine.Draw();
    // The floor, the block beside and the three around make 5 * 12. The hidden block is left out,
    // and the panel itself is not in this count.
    EXPECT_EQ(Graphics::Current().Stats().triangles, 60);
    EXPECT_EQ(PixelAt(behind), Pack(kPanel));
    around.push_back(beside);
    for (const Vec3& block : around) {
        EXPECT_GT(PixelAt(block).r, 100);
        EXPECT_LT(PixelAt(block).g, 50);
    }
    // While it fades in, all behind it shows through.
    panel.Add<CanvasGroup>().alpha = 0.5f;
    engine.Draw();
    // The hidden block is back and adds its 12.
    EXPECT_EQ(Graphics::Current().Stats().triangles, 72);
    EXPECT_GT(PixelAt(behind).r, 100);
    EXPECT_TRUE(engine.Errors().empty());
}

// Where faces lie at the same depth, the last drawn shows. So many blocks need many draws, placed on several threads,
// and they must still reach the device in the order given.
TEST(Drawing, ModelsThatFillManyDrawsAreDrawnInTheirOrder) {
    constexpr int kBlocks = 3000;
    TestEngine engine({.draws = true});
    const Vec3 spot{0, 0.5f, 0};
    const MeshPtr red = Block(kRed, Vec3(1)), last = Block(kPanel, Vec3(1));
    Object::Create("First", spot).Add<MeshRenderer>(Block(kWhite, Vec3(1)));
    for (int i = 1; i < kBlocks - 1; ++i) Object::Create("Block", spot).Add<MeshRenderer>(red);
    Object::Create("Last", spot).Add<MeshRenderer>(last);
    engine.Draw();
    EXPECT_EQ(Graphics::Current().Stats().triangles, 12 * kBlocks);
    EXPECT_GT(Graphics::Current().Stats().drawCalls, 3);
    const Color32 seen = PixelAt(spot);
    // White has as much blue as red, and the red blocks have less, so this holds for the last
    // block alone.
    EXPECT_GT(seen.b, seen.r + 60);
    EXPECT_TRUE(engine.Errors().empty());
}

TEST(Drawing, TheDisplayShowsEachFrameWholeWhileTheNextIsDrawn) {
    TestEngine engine({.draws = true});
    const Vec2 middle = Vec2(Camera::ScreenSize()) / 2.0f;
    std::vector<Color32> shown;
    // Taken at the moment of presenting, so a frame shown half drawn or out of turn would end up
    // in the list.
    engine.Device().GetDisplay().onPresent = [&] {
        shown.push_back(Graphics::Current().Screenshot().At(static_cast<int>(middle.x), static_cast<int>(middle.y)));
    };
    Object& canvas = Object::Create("Canvas");
    canvas.Add<Canvas>();
    Image& image = AddElement(canvas, "Panel", Pinned(Pin::kBottomLeft, middle - 80.0f, Vec2(160))).Add<Image>();
    image.solid = true;
    for (const Color color : {kRed, kPanel, kWhite}) {
        image.color = color;
        engine.Draw();
    }
    // A software rasteriser shows each frame once the next one's scene is under way.
    const std::vector<Color32> drawn{Pack(kRed), Pack(kPanel), Pack(kWhite)};
    ASSERT_EQ(shown.size(), Graphics::Current().ShowsFramesLate() ? 2u : 3u);
    // Compares as many frames as were shown, so a late display must still give the first two in
    // order.
    EXPECT_TRUE(std::equal(shown.begin(), shown.end(), drawn.begin()));
}

TEST(Drawing, CanvasShowsTexturesUprightAndFollowsTheirChanges) {
    TestEngine engine({.draws = true});
    const auto texture = std::make_shared<Texture>(Bitmap(8, 8, Pack(kWhite)));
    const Vec2 screen = Camera::ScreenSize();
    const CanvasList canvas{.vertices = {{{0, screen.y, 0}, {0, 0}}, {{screen, 0}, {1, 0}}, {{}, {0, 1}}},
                            .indices = {0, 1, 2},
                            .batches = {{.texture = texture, .indexCount = 3}}};
    Graphics::Current().DrawFrame(canvas);
    // Most of this falls off the texture: just the 2 by 2 texels at its upper left turn red, a
    // quarter of the screen each way. The device has already drawn the white version, so it must
    // notice the change.
    texture->Write(-2, -2, Bitmap(4, 4, Pack(kRed)));
    Graphics::Current().DrawFrame(canvas);

    const Bitmap shot = Graphics::Current().Screenshot();
    EXPECT_EQ(shot.At(10, 10), Pack(kRed));
    EXPECT_EQ(shot.At(10, shot.height / 2), Pack(kWhite));
}

TEST(Drawing, CanvasShowsAllThatIsWrittenOnABlankTexture) {
    TestEngine engine({.draws = true});
    const auto texture = std::make_shared<Texture>(8, 8);
    // Red takes columns 4 to 7 of rows 0 to 3. The later write takes columns 0 to 3 of rows 2 to
    // 5, so they share rows 2 and 3.
    texture->Write(4, 0, Bitmap(4, 4, Pack(kRed)));
    const Vec2 screen = Camera::ScreenSize();
    const CanvasList canvas{.vertices = {{{0, screen.y, 0}, {0, 0}}, {{screen, 0}, {1, 0}}, {{}, {0, 1}}},
                            .indices = {0, 1, 2},
                            .batches = {{.texture = texture, .indexCount = 3}}};
    Graphics::Current().DrawFrame(canvas);
    // Beside what the device has seen, on rows that it has seen a part of.
    texture->Write(0, 2, Bitmap(4, 4, Pack(kPanel)));
    Graphics::Current().DrawFrame(canvas);

    const Bitmap shot = Graphics::Current().Screenshot();
    const auto at = [&](float x, float y) { return shot.At(RoundToInt(x * screen.x), RoundToInt(y * screen.y)); };
    EXPECT_EQ(at(0.7f, 0.15f), Pack(kRed));
    EXPECT_EQ(at(0.2f, 0.45f), Pack(kPanel));
}

TEST(Drawing, PictureFramesItsModelOnAClearBackground) {
    TestEngine engine({.draws = true});
    // A large picture takes fewer samples to a pixel.
    for (const int size : {32, 320}) {
        const TexturePtr picture = PictureOf(Block(kRed, {10, 40, 10}), {.size = size});
        const auto at = [&](float x, float y) {
            return picture->Pixels().At(RoundToInt(x * size), RoundToInt(y * size));
        };
        EXPECT_EQ(picture->Pixels().width, size);
        // The model is four times as tall as it is wide, so framing its height leaves the sides
        // empty. At size 32 this reads column 2, at 320 column 19.
        EXPECT_EQ(at(0.06f, 0.5f).a, 0) << size;
        EXPECT_GT(at(0.5f, 0.12f).r, 128) << size;
        EXPECT_EQ(at(0.5f, 0.85f).a, 255) << size;
    }
}

TEST(Drawing, AShaderThatDoesNotCompileIsLoggedWithTheDriversReason) {
    TestEngine engine({.draws = true});
    engine.ClearLog();
    const GlProgram broken("void main() { gl_Position = vec4(0); }",
                           "out vec4 pixel; void main() { pixel = nothing; }");
    EXPECT_THAT(engine.Errors(), testing::ElementsAre(testing::MatchesRegex("A shader does not compile: .+"),
                                                      testing::MatchesRegex("A shader program does not link: .+")));
}

TEST(Particles, AreThereWhenFirstLookedAtAndTakeTheirObjectWithThem) {
    TestEngine engine;
    const Prefab fountain{"Fountain", [](Object& root) {
                              auto& effect = root.Add<ParticleEffect>();
                              effect.emitters = {{.burst = 5, .lifetime = {1}}, {.rate = 10, .lifetime = {0.5f}}};
                              effect.loop = effect.destroyWhenDone = true;
                          }};
    const Ref<Object> object = Instantiate(fountain);
    const auto inView = [] { return DrawList::OfScene(1).opaque.size(); };
    engine.RunSeconds(0.25f);
    // The burst gives 5, and 10 a second for 0.25 seconds gives 3, counting one at the start.
    // Looking again at the same moment must not add more.
    EXPECT_EQ(inView(), 5 + 3u);
    EXPECT_EQ(inView(), 5 + 3u);
    engine.RunSeconds(5);
    // The burst is over, and a rate of 10 with a lifetime of 0.5 keeps 5 alive.
    EXPECT_EQ(inView(), 5u);

    object->Get<ParticleEffect>()->Stop();
    engine.RunSeconds(0.6f);
    EXPECT_EQ(inView(), 0u);
    // This brings the time since the stop to 1.2 seconds, past the longest lifetime of 1.
    engine.RunSeconds(0.6f);
    EXPECT_FALSE(object);
}

}  // namespace
}  // namespace tide
