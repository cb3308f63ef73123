/*
 * Checks where interface elements end up on the screen and what is painted for them. Most tests
 * build a small tree under the fixture's canvas and compare screen rectangles worked out by hand;
 * at the fixture's size a canvas unit is one pixel. Others walk the painted vertices, to check
 * text, clipping and fading, or drive CanvasPainter and CanvasView directly. Layout follows a
 * changed field without a frame in between, so frames are run just after the display is resized.
 */
#include "engine/ui/layout.h"

#include <array>
#include <functional>
#include <memory>

#include "engine/render/canvas_list.h"
#include "engine/ui/canvas_painter.h"
#include "engine/ui/canvas_view.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/interface_fixture.h"

namespace tide {
namespace {

using LayoutTest = InterfaceTest;

TEST_F(LayoutTest, ElementsKeepToTheirCornersAndTheDesignFitsEveryScreen) {
    // The top right corner (540, 960) moved by -16 gives (524, 944), and the size of 80 x 40
    // reaches back to (444, 904).
    Object& corner = AddElement(canvas, "Corner", Pinned(Pin::kTopRight, {-16, -16}, {80, 40}));
    Object& strip = AddElement(canvas, "Strip", BottomStrip(80, {8, 0, 24, 16}));
    ExpectRect(corner, {444, 904}, {524, 944});
    ExpectRect(strip, {8, 16}, {516, 96});

    // The scale is the smaller of 1920 / 540 and 1080 / 960, which is 1.125. The margin of 16
    // becomes 18, and the size 90 x 45.
    engine.Device().GetDisplay().Resize({1920, 1080});
    engine.RunFrames();
    ExpectRect(corner, {1812, 1017}, {1902, 1062});

    // Now the width decides: 270 / 540 is 0.5, against 900 / 960, so the strip's height of 80
    // becomes 40.
    engine.Device().GetDisplay().Resize({270, 900});
    engine.RunFrames();
    ExpectRect(strip, {4, 8}, {258, 48});
}

TEST_F(LayoutTest, TheTransformActsAboutThePivotAndCarriesTheChildren) {
    Object& parent = AddElement(canvas, "Parent", Pinned(Pin::kBottomLeft, {200, 200}, {100, 40}));
    Object& child = AddElement(parent, "Child", Pinned(Pin::kRight, {}, {20, 40}));
    parent.SetLocalScale(2);
    parent.SetLocalRotation(Euler(0, 0, 90));
    // In the parent the child spans x 80 to 100 and y 0 to 40. Doubled, that is 160 to 200 and 0
    // to 80; the quarter turn takes (x, y) to (-y, x), and the parent's corner adds 200 to both.
    ExpectRect(child, {120, 360}, {200, 400});

    // The child's pivot is the middle of its right side, which the turn has made the middle of its
    // top.
    Element::Of(child).MoveToScreenPoint({300, 500});
    ExpectRect(child, {260, 460}, {340, 500});
}

TEST_F(LayoutTest, ARowSharesSpareRoomSkipsHiddenChildrenAndSqueezesWhenFull) {
    Object& row = AddElement(canvas, "Row", Pinned(Pin::kBottomLeft, {}, {310, 50}));
    row.Add<StackLayout>(StackAxis::Row, 10);
    Object& fixed = AddElement(row, "Fixed", Sized(100, 20));
    AddElement(row, "Hidden", Sized(100, 20)).SetActive(false);
    Object& rest = AddElement(row, "Rest", Sized(0, 0));
    // Rest has no size of its own, so it takes what is left: 310 - 100 - 10 = 200. The hidden
    // child costs neither room nor a gap.
    ExpectRect(fixed, {0, 15}, {100, 35});
    ExpectRect(rest, {110, 0}, {310, 50});

    // The children now want 600 units where 300 are left beside the gap, so each is halved, to 50
    // and 250, while the gap keeps its 10.
    Element::Of(rest).size.x = 500;
    ExpectRect(rest, {60, 0}, {310, 50});
}

TEST_F(LayoutTest, AColumnFitsAGridThatFitsItsCells) {
    Object& column = AddElement(canvas, "Column", TopStrip(0));
    column.Add<StackLayout>(StackAxis::Column, 10).fitsContent = true;
    AddElement(column, "Heading", Sized(0, 50));
    GridLayout& grid = AddElement(column, "Grid").Add<GridLayout>();
    grid.fitsContent = true;
    grid.cellSize = {160, 100};
    grid.spacing = {20, 20};
    for (int i = 0; i < 4; ++i) AddElement(grid.object(), "Cell");

    // Three cells and two gaps take 520 of the 540 units, so four cells make two rows, 220 high.
    // With the heading and the gap that is 280, and 960 - 280 = 680.
    ExpectRect(column, {0, 680}, {540, 960});
    // The fourth cell starts the second row under the first column, 10 in from the left, rather
    // than in the middle.
    ExpectRect(*grid.object().Children()[3], {10, 680}, {170, 780});
}

TEST_F(LayoutTest, TextWrapsThenShrinksAndNeverLeavesItsElement) {
    Element& element = Element::Of(AddElement(canvas, "Text"));
    Text& text = element.object().Add<Text>("Съешь же ещё этих мягких булок", 24);
    const struct {
        Vec2 size;
        bool shrinks, fits;
    } cases[] = {{{500, 30}, false, true}, {{200, 100}, false, true}, {{260, 30}, true, true}, {{60, 20}, true, false}};

    for (const auto& [size, shrinks, fits] : cases) {
        SCOPED_TRACE(size.x);
        element.SetPlacement(Pinned(Pin::kBottomLeft, {}, size));
        EXPECT_EQ(text.FittedFontSize() < 24, shrinks);
        EXPECT_EQ(text.Fits(), fits);
        // Glyph quads may reach this far past the letters themselves.
        constexpr float kSoftEdge = 4;
        const Rect allowed{Vec2(-kSoftEdge), size + kSoftEdge};
        const CanvasList& list = Interface::Paint();
        ASSERT_FALSE(list.vertices.empty());
        for (const CanvasVertex& vertex : list.vertices) ASSERT_TRUE(allowed.Contains(Vec2(vertex.position)));
    }
}

TEST_F(LayoutTest, MissingGlyphsAreNamedEvenInBrokenText) {
    EXPECT_EQ(MissingGlyphs("O'zbekcha «Ёж» — №1…\n×2"), "");
    EXPECT_EQ(MissingGlyphs("a✅b漢"), "✅漢");
    // The last byte begins a two-byte UTF-8 character that is cut off, and measuring must still
    // get past it.
    EXPECT_GT(canvas.Add<Text>("cut \xD0").PreferredSize(500).x, 0);
}

TEST_F(LayoutTest, PaintingIsClippedFadedAndFilled) {
    Object& window = AddElement(canvas, "Window", Pinned(Pin::kBottomLeft, {100, 100}, {200, 50}));
    Element::Of(window).clipsChildren = true;
    window.Add<CanvasGroup>().alpha = 0.2f;
    Image& image = AddElement(window, "Image", Filling(-100)).Add<Image>();
    image.solid = true;
    image.fillAmount = 0.5f;

    // Starts inside out, so that the first vertex sets both corners.
    Rect painted{Vec2(1000), {}};
    for (const CanvasVertex& vertex : Interface::Paint().vertices) {
        painted = {glm::min(painted.min, Vec2(vertex.position)), glm::max(painted.max, Vec2(vertex.position))};
        // An alpha of 0.2 out of 255 is 51.
        EXPECT_EQ(vertex.color.a, 51);
    }
    // The image reaches 100 beyond the window on each side, x from 0 to 400, and half filled it
    // ends at 200. Clipping then cuts it to the window's left, bottom and top edges.
    EXPECT_LT(Length(painted.min - Vec2(100, 100)) + Length(painted.max - Vec2(200, 150)), 0.01f);
}

TEST(CanvasPainter, NotesTheLargestRectangleThatItPaintsOpaque) {
    const auto texture = std::make_shared<Texture>(Bitmap(4, 4));
    // What is noted must hide everything behind it, so a larger shape that is translucent,
    // textured or not a full rectangle may not replace the small one.
    const Rect small{{10, 10}, {60, 60}}, large{{100, 100}, {300, 400}};
    // The last two corners coincide, so this is a triangle whose bounds equal the large rectangle
    // although it fills half of it.
    const std::array<CanvasPainter::Corner, 4> triangle{
        {{large.min, {}}, {{large.max.x, large.min.y}, {}}, {large.max, {}}, {large.max, {}}}};
    struct Case {
        const char* what;
        std::function<void(CanvasPainter&)> paint;
        Rect covered;
    };
    const Case cases[] = {
        {"the larger of two",
         [&](auto& p) {
             p.Quad(small, {}, kWhite);
             p.Quad(large, {}, kWhite);
         },
         large},
        {"a larger one seen through",
         [&](auto& p) {
             p.Quad(small, {}, kWhite);
             p.Quad(large, {}, kWhite.WithAlpha(0.5f));
         },
         small},
        {"a larger one textured",
         [&](auto& p) {
             p.Quad(small, {}, kWhite);
             p.Quad(large, {texture}, kWhite);
         },
         small},
        {"a triangle with four corners", [&](auto& p) { p.Polygon(triangle, nullptr, kWhite); }, {}},
    };
    for (const Case& test : cases) {
        CanvasList list;
        CanvasPainter painter(list, CanvasBatch::Space::Screen, {}, kRight, kUp);
        painter.Begin({}, kWhite);
        test.paint(painter);
        EXPECT_EQ(list.covered.min, test.covered.min) << test.what;
        EXPECT_EQ(list.covered.max, test.covered.max) << test.what;
    }
}

TEST_F(LayoutTest, ARehearsalLaysOutWhatIsHiddenAsThoughItWereShown) {
    Object& window = AddElement(canvas, "Window", Pinned(Pin::kBottomLeft, {100, 100}, {200, 50}));
    Object& icon = AddElement(window, "Icon", Pinned(Pin::kRight, {}, {20, 40}));
    window.SetActive(false);

    const auto placed = [&](CanvasView::Purpose purpose) {
        // Stays empty when the walk doesn't reach the icon, which is how a hidden one is told
        // apart.
        std::optional<Rect> rect;
        CanvasView(*canvas.Get<Canvas>(), purpose).Walk([&](const LaidOut& node) {
            if (node.object == &icon) rect = node.toCanvas.Enclose({{}, node.size});
        });
        return rect;
    };
    EXPECT_FALSE(placed(CanvasView::Purpose::Drawing));
    const std::optional<Rect> rehearsed = placed(CanvasView::Purpose::Rehearsing);
    ASSERT_TRUE(rehearsed);
    window.SetActive(true);
    EXPECT_EQ(rehearsed->min, placed(CanvasView::Purpose::Drawing)->min);
    EXPECT_EQ(rehearsed->max, Vec2(300, 145));
}

}  // namespace
}  // namespace tide
