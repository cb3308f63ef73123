#pragma once

namespace tide {

class GridLayout;

/// Makes the grid's element as tall as the rows that `cells` take, one at least, and returns how many those are.
int FitGridRows(GridLayout& grid, int cells);

}  // namespace tide
