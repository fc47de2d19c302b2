#include "cell_grid.h"

#include <algorithm>
#include <cmath>

namespace plots {

GridShape grid_shape(PlotRange x, PlotRange y, std::size_t columns, std::size_t most_rows) {
  GridShape shape;
  const double width = std::fabs(x.high - x.low);
  const double height = std::fabs(y.high - y.low);
  shape.left = std::min(x.low, x.high);
  shape.bottom = std::min(y.low, y.high);
  shape.right = std::max(x.low, x.high);
  shape.top = std::max(y.low, y.high);
  shape.cell = std::max(width / static_cast<double>(columns), height / static_cast<double>(most_rows));
  if (!(shape.cell > 0) || !std::isfinite(shape.cell)) return {};
  // A last column or row cut short by the frame's edge still counts, as far as the edge.
  const double across = std::ceil(width / shape.cell - 1e-9);
  const double down = std::ceil(height / shape.cell - 1e-9);
  shape.columns = static_cast<std::size_t>(std::clamp(across, 1.0, static_cast<double>(columns)));
  shape.rows = static_cast<std::size_t>(std::clamp(down, 1.0, static_cast<double>(most_rows)));
  return shape;
}

std::vector<GridCell> GridMeans::means(const GridShape& shape) {
  std::vector<GridCell> cells;
  std::sort(touched_.begin(), touched_.end());
  for (const std::size_t at : touched_) {
    Sum& sum = sums_[at];
    const double count = static_cast<double>(sum.points);
    // Sums of vectors near the largest double can overflow: such a mean is no number.
    if (sum.points >= kFewestGridPoints && std::isfinite(sum.vx / count) && std::isfinite(sum.vy / count)) {
      const std::size_t row_index = at / shape.columns;  // cells are numbered row by row
      const double column = static_cast<double>(at % shape.columns);
      const double row = static_cast<double>(row_index);
      // The middle of the cell's part inside the frame.
      const double x_low = shape.left + column * shape.cell;
      const double y_low = shape.bottom + row * shape.cell;
      const double x_high = std::min(x_low + shape.cell, shape.right);
      const double y_high = std::min(y_low + shape.cell, shape.top);
      cells.push_back({(x_low + x_high) / 2, (y_low + y_high) / 2, sum.vx / count, sum.vy / count, sum.points});
    }
    sum = {};
  }
  touched_.clear();
  return cells;
}

}  // namespace plots
