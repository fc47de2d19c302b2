#include "cell_grid.h"

#include <algorithm>
#include <cmath>

#include "common/analysis/vector_scale.h"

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
    const double vx = sum.vx / count;
    const double vy = sum.vy / count;
    // Sums of vectors near the largest double can overflow: such a mean is no number.
    if (sum.points >= kFewestGridPoints && std::isfinite(vx) && std::isfinite(vy)) {
      const std::size_t row_index = at / shape.columns;  // cells are numbered row by row
      const double column = static_cast<double>(at % shape.columns);
      const double row = static_cast<double>(row_index);
      // The middle of the cell's part inside the frame.
      const double x_low = shape.left + column * shape.cell;
      const double y_low = shape.bottom + row * shape.cell;
      const double x_high = std::min(x_low + shape.cell, shape.right);
      const double y_high = std::min(y_low + shape.cell, shape.top);
      // Its standard error: the RMS length over the square root of the count.
      const double error = std::sqrt(sum.squares / count) / std::sqrt(count);
      cells.push_back({(x_low + x_high) / 2, (y_low + y_high) / 2, vx, vy, sum.points,
                       std::min(x_high - x_low, y_high - y_low), std::hypot(vx, vy) >= kSignificantErrors * error});
    }
    sum = {};
  }
  touched_.clear();
  return cells;
}

double grid_vector_scale(double rms, double cell, std::span<const std::vector<GridCell>> pictures) {
  if (!(rms > 0) || !(cell > 0) || !std::isfinite(cell / rms)) return 0;
  double scale = round_to_1_2_5(cell / rms);
  // The largest scale at which every mean fits the smaller side of its cell.
  double fitting = scale;
  for (const std::vector<GridCell>& cells : pictures)
    for (const GridCell& c : cells)
      if (const double length = std::hypot(c.vx, c.vy); length > 0) fitting = std::min(fitting, c.side / length);
  if (fitting < scale && fitting > 0 && std::isfinite(fitting)) scale = round_down_to_1_2_5(fitting);
  return scale;
}

}  // namespace plots
