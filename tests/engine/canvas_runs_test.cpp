/*
 * Checks how GatherRuns joins batches of one texture into fewer runs without changing what is
 * seen. Describe turns squares into a CanvasList, with four vertices, six indices and one batch
 * for each square, and writes the gathered runs as text. The table pairs arrangements of squares
 * with the text expected of them.
 */
#include "engine/render/canvas_runs.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tide {
namespace {

using Space = CanvasBatch::Space;

/// A square of ten pixels, as one batch. `kind` picks the texture; a negative one lies behind the eye.
struct Square {
    Vec2 corner;
    // Kind 0 has no texture and kind 1 has one. A negative kind shares the missing texture of kind
    // 0, so only its depth keeps it apart.
    int kind = 0;
    Space space = Space::Screen;
};

/// Each run as its kind followed by the squares that it draws, in order, as in "0:02 1:13".
std::string Describe(const std::vector<Square>& squares) {
    const std::vector<TexturePtr> textures = {nullptr, std::make_shared<Texture>(Bitmap(1, 1))};
    CanvasList canvas;
    for (const Square& square : squares) {
        // Indices count from the start of the whole canvas, so the square's first vertex number is
        // taken before its corners are added.
        const auto first = static_cast<std::uint32_t>(canvas.vertices.size());
        for (const Vec2& offset : {Vec2(0, 0), Vec2(10, 0), Vec2(10, 10), Vec2(0, 10)}) {
            canvas.vertices.push_back({Vec3(square.corner + offset, square.kind < 0 ? -1.0f : 1.0f)});
        }
        canvas.indices.insert(canvas.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        // The six indices are already in the list, so the batch begins six before its end.
        canvas.batches.push_back({textures[square.kind < 0 ? 0 : square.kind], CanvasBatch::Shading::Plain,
                                  square.space, static_cast<std::uint32_t>(canvas.indices.size() - 6), 6});
    }
    // A point behind the eye has no place on the screen, so nothing can be told about what its
    // batch overlaps.
    const auto toScreen = [](Space, Vec3 position) -> std::optional<Vec2> {
        if (position.z < 0) return std::nullopt;
        return Vec2(position);
    };
    const CanvasRuns gathered = GatherRuns(
        canvas, [](const CanvasBatch&) { return true; }, toScreen);

    std::string text;
    for (const CanvasRuns::Run& run : gathered.runs) {
        text += (text.empty() ? "" : " ") + std::to_string(run.texture ? 1 : 0) + ":";
        // Six indices make a square and its first index is its first vertex, so dividing by 4
        // gives its number: vertex 8 belongs to square 2. Numbers are written without a gap, which
        // reads well only below ten squares.
        for (std::uint32_t i = run.firstIndex; i < run.firstIndex + run.indexCount; i += 6) {
            text += std::to_string(gathered.indices[i] / 4);
        }
    }
    return text;
}

TEST(CanvasRuns, GatherWhatCannotBeSeenToChangeOrder) {
    struct Case {
        const char* what;
        std::vector<Square> squares;
        const char* runs;
    };
    // In the first case panel 2 spans 50 to 60 and icon 1 spans 0 to 10, so the panel can be drawn
    // early, along with panel 0. Squares that merely share an edge, as at x = 10, count as
    // overlapping and keep their order. In the fifth case icons 3 and 4 touch or cover panel 2,
    // but they join the icons' run, which is drawn after it anyway. In the last two cases square 2
    // overlaps nothing, yet stays apart because it has no place on the screen or lies in another
    // space than square 0.
    const Case cases[] = {
        {"icons on panels, side by side", {{{0, 0}, 0}, {{0, 0}, 1}, {{50, 0}, 0}, {{50, 0}, 1}}, "0:02 1:13"},
        {"one of a kind after another", {{{0, 0}, 1}, {{50, 0}, 1}, {{100, 0}, 1}}, "1:012"},
        {"a panel over an icon over a panel", {{{0, 0}, 0}, {{0, 0}, 1}, {{5, 5}, 0}}, "0:0 1:1 0:2"},
        {"a panel that touches an icon", {{{0, 0}, 0}, {{10, 0}, 1}, {{20, 0}, 0}}, "0:0 1:1 0:2"},
        {"an icon over what joined the panel before it",
         {{{0, 0}, 0}, {{0, 0}, 1}, {{50, 0}, 0}, {{40, 0}, 1}, {{55, 0}, 1}},
         "0:02 1:134"},
        {"behind the eye", {{{0, 0}, 0}, {{0, 0}, 1}, {{50, 0}, -1}}, "0:0 1:1 0:2"},
        {"in another space", {{{0, 0}, 0, Space::World}, {{0, 0}, 1}, {{50, 0}, 0, Space::WorldOnTop}}, "0:0 1:1 0:2"},
    };
    for (const Case& test : cases) EXPECT_EQ(Describe(test.squares), test.runs) << test.what;
}

}  // namespace
}  // namespace tide
