#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/placement.h"

namespace tide {

class Element;

/// Arranges the active child elements of its object in sibling order. Of their placement only `size` counts.
class Layout : public Component {
public:
    Insets padding;
    /// Where the children gather when there is room to spare.
    Vec2 alignment = Pin::kCenter;
    /// Sets the element's own length to what the children need: the width of a row, the height of a column or grid.
    bool fitsContent = false;

    /// The element's size once fitted to its content, where that is asked for.
    virtual Vec2 Fit(Vec2 size, std::span<Element* const> children) const = 0;
    /// A rectangle for each child, inside one from the origin to `size`.
    virtual std::vector<Rect> Arrange(Vec2 size, std::span<Element* const> children) const = 0;
};

enum class StackAxis { Row, Column };

/// A row from the left, or a column from the top. Children without a length share what is left; when there is too
/// little room, all are squeezed alike.
class StackLayout : public Layout {
public:
    StackAxis axis;
    float spacing;

    explicit StackLayout(StackAxis axis = StackAxis::Column, float spacing = 0) : axis(axis), spacing(spacing) {}

    Vec2 Fit(Vec2 size, std::span<Element* const> children) const override;
    std::vector<Rect> Arrange(Vec2 size, std::span<Element* const> children) const override;

private:
    std::vector<Vec2> Measure(Vec2 room, std::span<Element* const> children) const;
};

/// Equal cells, filled row by row from the top left.
class GridLayout : public Layout {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{8, 8};
    /// 0 for as many as fit.
    int columns = 0;

    GridLayout() { alignment = Pin::kTop; }

    Vec2 Fit(Vec2 size, std::span<Element* const> children) const override;
    std::vector<Rect> Arrange(Vec2 size, std::span<Element* const> children) const override;

private:
    int ColumnsIn(float width) const;
    Vec2 Extent(float width, std::size_t cells) const;
};

/// The children that the element's layout arranges.
std::vector<Element*> ArrangedChildren(const Element& element);
/// `size`, changed where the element's layout or text asks to fit its content.
Vec2 FitToContent(const Element& element, Vec2 size);

}  // namespace tide
