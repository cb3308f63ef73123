/*
 * Fits the height of a UI grid to the number of cells it has to hold.
 */
#include "game/economy/inventory/grid_rows.h"

#include <algorithm>

#include "engine/ui/element.h"
#include "engine/ui/layout.h"

namespace tide {

int FitGridRows(GridLayout& grid, int cells) {
    const int columns = std::max(grid.columns, 1);
    // Rounds up: 17 cells in 4 columns take (17 + 3) / 4 = 5 rows.
    const int rows = std::max((cells + columns - 1) / columns, 1);
    const float rowHeight = grid.cellSize.y + grid.spacing.y;
    Element::Of(grid.object()).size.y = static_cast<float>(rows) * rowHeight + grid.padding.Total().y;
    return rows;
}

}  // namespace tide
