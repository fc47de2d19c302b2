#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "common/gnuplot/plot_range.h"
#include "imgplot/residual_reader.h"

namespace plots {

// -grid: the frame cut into square cells, `columns` of them across, and the mean residual of
// the points in each. A pattern the residuals share (a lens distortion left in, a shifted
// camera) shows as arrows that agree from cell to cell; noise as short ones in every direction.

// A cell of the grid that holds enough points to mean anything: its centre and the mean of
// its residuals.
struct GridCell {
  double x = 0;
  double y = 0;
  double vx = 0;
  double vy = 0;
  std::size_t points = 0;
};

// How long a typical long mean (the 95th percentile) is drawn, in cells: as long as one, as
// -autoscale draws a typical long vector as long as neighbouring points lie apart. Means far
// longer than typical stand out the more for it.
inline constexpr double kGridArrowRoom = 1.0;

// The fewest points a cell's mean is drawn for.
inline constexpr std::size_t kFewestGridPoints = 3;
// The most rows of cells: a frame far higher than wide takes larger cells, so that the grid
// stays small.
inline constexpr std::size_t kMostGridRows = 1000;

// The shape of a grid over a frame (its ranges as drawn, finite and of some width): square
// cells from the bottom left, the last column and the last row cut short at the frame's edge
// where it does not hold a whole cell.
struct GridShape {
  double left = 0;
  double bottom = 0;
  double right = 0;
  double top = 0;
  double cell = 0;  // a cell's side
  std::size_t columns = 0;
  std::size_t rows = 0;
};
GridShape grid_shape(PlotRange x, PlotRange y, std::size_t columns);

// Works out the cells of grids, one after another, reusing its room.
class GridMeans {
 public:
  // The cells of `shape` with at least kFewestGridPoints points of those given inside the
  // frame (residuals that are no finite number left out), row by row from the bottom left; a
  // cell's centre is that of its part inside the frame.
  std::vector<GridCell> cells(std::span<const ResidualPoint> points, const GridShape& shape);

 private:
  struct Sum {
    double vx = 0;
    double vy = 0;
    std::size_t points = 0;
  };
  std::vector<Sum> sums_;
  std::vector<std::size_t> touched_;
};

}  // namespace plots
