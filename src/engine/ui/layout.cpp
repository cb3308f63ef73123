/*
 * Measures and places the children of rows, columns and grids. FitToContent and the layouts' Fit
 * call each other down the tree, so a nested layout or text settles its size before its parent
 * adds it up. Arrange then turns sizes into rectangles with y pointing up, which is why columns
 * and grid rows count downwards from the top.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/ui/element.h"
#include "engine/ui/text.h"

namespace tide {
namespace {

constexpr float kUnlimited = 1e6f;

// Three children with a spacing of 8 have gaps of 16. The count is unsigned, so without the check
// an empty layout would wrap round to a huge number.
float Gaps(std::size_t count, float spacing) {
    return count > 1 ? spacing * static_cast<float>(count - 1) : 0;
}

}  // namespace

std::vector<Element*> ArrangedChildren(const Element& element) {
    std::vector<Element*> children;
    for (const Object* child : element.object().Children()) {
        // Asks for the child's own active flag, not its parents', so the children of a hidden
        // window can still be measured.
        Element* arranged = child->IsActiveSelf() ? child->Get<Element>() : nullptr;
        if (arranged && !arranged->ignoresLayout) children.push_back(arranged);
    }
    return children;
}

Vec2 FitToContent(const Element& element, Vec2 size) {
    // A fitting layout takes precedence over a text on the same object.
    if (const Layout* layout = element.object().Get<Layout>(); layout && layout->fitsContent) {
        return layout->Fit(size, ArrangedChildren(element));
    }
    if (const Text* text = element.object().Get<Text>()) {
        if (text->growth == TextGrowth::Width) size.x = text->PreferredSize(kUnlimited).x;
        if (text->growth == TextGrowth::Height) size.y = text->PreferredSize(size.x).y;
    }
    return size;
}

std::vector<Vec2> StackLayout::Measure(Vec2 room, std::span<Element* const> children) const {
    const int across = axis == StackAxis::Row ? 1 : 0;
    std::vector<Vec2> sizes;
    for (const Element* child : children) {
        // Elements that fill their parent have negative sizes, which count as 0 here.
        Vec2 size = glm::max(child->size, Vec2());
        // Has to precede the fitting, since a text that grows in height needs its width first.
        if (size[across] == 0) size[across] = room[across];
        sizes.push_back(FitToContent(*child, size));
    }
    return sizes;
}

// A column with padding 10, spacing 8 and children of 40 and 60 becomes 20 + 8 + 100 = 128 high.
// Children without a length add nothing.
Vec2 StackLayout::Fit(Vec2 size, std::span<Element* const> children) const {
    const int along = axis == StackAxis::Row ? 0 : 1;
    float length = padding.Total()[along] + Gaps(children.size(), spacing);
    for (const Vec2& child : Measure(size - padding.Total(), children)) length += child[along];
    size[along] = length;
    return size;
}

std::vector<Rect> StackLayout::Arrange(Vec2 size, std::span<Element* const> children) const {
    const bool isRow = axis == StackAxis::Row;
    const int along = isRow ? 0 : 1;
    const Rect room = padding.Shrink({{}, size});
    const std::vector<Vec2> sizes = Measure(room.Size(), children);

    float wanted = 0;
    float sharers = 0;
    for (const Vec2& child : sizes) {
        wanted += child[along];
        if (child[along] == 0) ++sharers;
    }
    // Gaps are taken off first and are not squeezed. In a row of 300 without padding, with spacing
    // 10 and lengths 100, 0 and 0, 280 is available and 180 spare, so the sharers get 90 each and
    // start at 110 and 210.
    const float available = std::max(room.Size()[along] - Gaps(sizes.size(), spacing), 0.0f);
    const float spare = std::max(available - wanted, 0.0f);
    const float squeeze = wanted > available ? available / wanted : 1;

    std::vector<Rect> rects;
    // Sharers use up the spare room, leaving nothing to align. An alignment of 1 means the top,
    // where a column starts, hence the reversal.
    float travelled = sharers > 0 ? 0 : spare * (isRow ? alignment.x : 1 - alignment.y);
    for (Vec2 child : sizes) {
        child[along] = child[along] == 0 ? spare / sharers : child[along] * squeeze;
        // Aligns both axes; the next line replaces the one along the stack.
        Vec2 min = room.min + (room.Size() - child) * alignment;
        min[along] = isRow ? room.min.x + travelled : room.max.y - travelled - child.y;
        rects.push_back({min, min + child});
        travelled += child[along] + spacing;
    }
    return rects;
}

int GridLayout::ColumnsIn(float width) const {
    if (columns > 0) return columns;
    // One spacing is added because the last column has no gap after it: a width of 316 with cells
    // of 100 and gaps of 8 gives 324 / 108 = 3. At least 1, as Extent and Arrange divide by it.
    return std::max(FloorToInt((width - padding.Total().x + spacing.x) / (cellSize.x + spacing.x)), 1);
}

Vec2 GridLayout::Extent(float width, std::size_t cells) const {
    const std::size_t across = ColumnsIn(width);
    // Rounds up, so 7 cells in 3 columns take 3 rows.
    const std::size_t rows = (cells + across - 1) / across;
    return cellSize * Vec2(across, rows) + Vec2(Gaps(across, spacing.x), Gaps(rows, spacing.y));
}

Vec2 GridLayout::Fit(Vec2 size, std::span<Element* const> children) const {
    return {size.x, Extent(size.x, children.size()).y + padding.Total().y};
}

std::vector<Rect> GridLayout::Arrange(Vec2 size, std::span<Element* const> children) const {
    const Rect room = padding.Shrink({{}, size});
    const Vec2 extent = Extent(size.x, children.size());
    const Vec2 topLeft = room.min + (room.Size() - extent) * alignment + Vec2(0, extent.y);
    const int across = ColumnsIn(size.x);

    std::vector<Rect> rects;
    for (int i = 0; i < std::ssize(children); ++i) {
        // With 3 columns, cell 4 is in column 1 of row 1. The cell height comes off because `min`
        // is the bottom corner.
        const Vec2 min = topLeft + (cellSize + spacing) * Vec2(i % across, -(i / across)) - Vec2(0, cellSize.y);
        rects.push_back({min, min + cellSize});
    }
    return rects;
}

}  // namespace tide
