#include "residual_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/parallel/parts.h"
#include "common/system/unset_allocator.h"

namespace plots {

GridShape grid_shape(PlotRange x, PlotRange y, std::size_t columns) {
  GridShape shape;
  const double width = std::fabs(x.high - x.low);
  const double height = std::fabs(y.high - y.low);
  shape.left = std::min(x.low, x.high);
  shape.bottom = std::min(y.low, y.high);
  shape.right = std::max(x.low, x.high);
  shape.top = std::max(y.low, y.high);
  shape.cell = std::max(width / static_cast<double>(columns), height / static_cast<double>(kMostGridRows));
  if (!(shape.cell > 0) || !std::isfinite(shape.cell)) return {};
  // A last column or row cut short by the frame's edge still counts, as far as the edge.
  const double across = std::ceil(width / shape.cell - 1e-9);
  const double down = std::ceil(height / shape.cell - 1e-9);
  shape.columns = static_cast<std::size_t>(std::clamp(across, 1.0, static_cast<double>(columns)));
  shape.rows = static_cast<std::size_t>(std::clamp(down, 1.0, static_cast<double>(kMostGridRows)));
  return shape;
}

std::vector<GridCell> GridMeans::cells(std::span<const ResidualPoint> points, const GridShape& shape) {
  std::vector<GridCell> cells;
  if (shape.columns == 0) return cells;
  sums_.resize(std::max(sums_.size(), shape.columns * shape.rows));
  const double columns = static_cast<double>(shape.columns);
  const double rows = static_cast<double>(shape.rows);
  // The cell a point adds to (a grid has far fewer cells than four bytes number); kNoCell outside
  // the frame, or for a residual that is no finite number.
  constexpr std::uint32_t kNoCell = UINT32_MAX;
  const auto cell_of = [&](const ResidualPoint& point) {
    const double column = std::floor((point.x - shape.left) / shape.cell);
    const double row = std::floor((point.y - shape.bottom) / shape.cell);
    // Also false for a coordinate that is no number; the frame's edges belong to it.
    if (!(point.x <= shape.right && point.y <= shape.top)) return kNoCell;
    if (!(column >= 0 && column < columns && row >= 0 && row < rows)) return kNoCell;
    if (!std::isfinite(point.vx) || !std::isfinite(point.vy)) return kNoCell;
    return static_cast<std::uint32_t>(static_cast<std::size_t>(row) * shape.columns + static_cast<std::size_t>(column));
  };
  const auto add = [&](const ResidualPoint& point, std::uint32_t at) {
    if (at == kNoCell) return;
    Sum& sum = sums_[at];
    if (sum.points == 0) touched_.push_back(at);
    sum.vx += point.vx;
    sum.vy += point.vy;
    ++sum.points;
  };
  // Many points: their cells found on every core, then added up in their order, as one pass
  // does (each cell's sums in the same order, to the bit).
  if (points.size() > kPartSize && shape.columns * shape.rows < kNoCell) {
    std::vector<std::uint32_t, UnsetAllocator<std::uint32_t>> cell_at(points.size());
    for_each_part(points.size(), kPartSize, [&](std::size_t, std::size_t begin, std::size_t end) {
      for (std::size_t at = begin; at < end; ++at) cell_at[at] = cell_of(points[at]);
    });
    for (std::size_t at = 0; at < points.size(); ++at) add(points[at], cell_at[at]);
  } else {
    for (const ResidualPoint& point : points) add(point, cell_of(point));
  }
  std::sort(touched_.begin(), touched_.end());
  for (const std::size_t at : touched_) {
    Sum& sum = sums_[at];
    const double count = static_cast<double>(sum.points);
    // Sums of residuals near the largest double can overflow: such a mean is no number.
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
