#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "common/gnuplot/plot_range.h"
#include "common/parallel/parts.h"
#include "common/system/unset_allocator.h"

namespace plots {

// A frame cut into square cells, and what is added up in each: the mean vector of the points
// of a cell (-grid), or how many points a cell holds (-density, a cell a pixel). A pattern the
// vectors share (a lens distortion left in, a swirl in a net) shows as mean arrows that agree
// from cell to cell; noise as short ones in every direction.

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

// The most rows of cells of -grid: a frame far higher than wide takes larger cells, so that
// the grid stays small.
inline constexpr std::size_t kMostGridRows = 1000;

// `columns` across, and at most most_rows rows: larger cells where the frame is too high for them.
GridShape grid_shape(PlotRange x, PlotRange y, std::size_t columns, std::size_t most_rows = kMostGridRows);

// A point as it adds to a grid: its position and its vector.
struct GridSample {
  double x = 0;
  double y = 0;
  double vx = 0;
  double vy = 0;
};

// The cell a position lies in, numbered row by row from the bottom left; kNoCell outside the
// frame (whose edges belong to it) or for a coordinate that is no number.
inline constexpr std::uint32_t kNoCell = UINT32_MAX;
inline std::uint32_t cell_of(const GridShape& shape, double x, double y) {
  const double column = std::floor((x - shape.left) / shape.cell);
  const double row = std::floor((y - shape.bottom) / shape.cell);
  if (!(x <= shape.right && y <= shape.top)) return kNoCell;
  if (!(column >= 0 && column < static_cast<double>(shape.columns) && row >= 0 &&
        row < static_cast<double>(shape.rows)))
    return kNoCell;
  return static_cast<std::uint32_t>(static_cast<std::size_t>(row) * shape.columns + static_cast<std::size_t>(column));
}

// The samples of items [begin, end), begin a multiple of kPartSize: a walk that calls
// add(slot, sample) for each item that has a sample, in order, each sample's slot (below
// `slots`) its own. Many items are walked twice, once in parts on every core to find the
// samples' cells, kept by slot, then once in order to add them up.

// Finds, for `items` walked in parts on every core, each sample's cell (kNoCell where `cell`
// gives it), then calls add(sample, cell) for each in order: what is added up in a cell comes
// in the order of its samples, to the bit, as one pass would add it.
template <typename Walk, typename CellOf, typename Add>
void add_to_cells(std::size_t items, std::size_t slots, std::size_t cells, Walk& walk, CellOf cell, Add add) {
  if (items > kPartSize && cells < kNoCell) {
    std::vector<std::uint32_t, UnsetAllocator<std::uint32_t>> cell_at(slots);
    for_each_part(items, kPartSize, [&](std::size_t, std::size_t begin, std::size_t end) {
      walk(begin, end, [&](std::size_t slot, const GridSample& sample) { cell_at[slot] = cell(sample); });
    });
    walk(0, items, [&](std::size_t slot, const GridSample& sample) { add(sample, cell_at[slot]); });
  } else {
    walk(0, items, [&](std::size_t, const GridSample& sample) { add(sample, cell(sample)); });
  }
}

// A cell of a grid that holds enough points to mean anything: its centre, the mean of its
// points' vectors, the smaller side of its part inside the frame (which bounds the arrow drawn
// across it), and whether the mean stands out of the noise: at least twice its standard error,
// the RMS length of the cell's vectors over the square root of their count.
struct GridCell {
  double x = 0;
  double y = 0;
  double vx = 0;
  double vy = 0;
  std::size_t points = 0;
  double side = 0;
  bool significant = false;
};

// How many standard errors a mean must reach to stand out of the noise.
inline constexpr double kSignificantErrors = 2.0;

// Vectors longer than this many times the RMS length of a picture's vectors are blunders, left
// out of the means: one would throw its cell's mean off.
inline constexpr double kBlunderRmsLengths = 3.0;

// The fewest points a cell's mean is drawn for.
inline constexpr std::size_t kFewestGridPoints = 3;

// Works out the cells of grids, one after another, reusing its room.
class GridMeans {
 public:
  // The cells of `shape` with at least kFewestGridPoints of the samples walked inside the
  // frame, row by row from the bottom left; a cell's centre is that of its part inside the
  // frame. Vectors that are no finite number, or longer than `longest`, are left out. Each
  // item has a sample, its slot its place, unless `slots` says how many samples the items have.
  template <typename Walk>
  std::vector<GridCell> cells(std::size_t items, const GridShape& shape, double longest, Walk walk,
                              std::size_t slots = 0) {
    if (shape.columns == 0) return {};
    sums_.resize(std::max(sums_.size(), shape.columns * shape.rows));
    const auto cell = [&](const GridSample& sample) {
      if (!std::isfinite(sample.vx) || !std::isfinite(sample.vy) || std::hypot(sample.vx, sample.vy) > longest)
        return kNoCell;
      return cell_of(shape, sample.x, sample.y);
    };
    add_to_cells(items, slots == 0 ? items : slots, shape.columns * shape.rows, walk, cell,
                 [&](const GridSample& sample, std::uint32_t at) {
                   if (at == kNoCell) return;
                   Sum& sum = sums_[at];
                   if (sum.points == 0) touched_.push_back(at);
                   sum.vx += sample.vx;
                   sum.vy += sample.vy;
                   sum.squares += sample.vx * sample.vx + sample.vy * sample.vy;
                   ++sum.points;
                 });
    return means(shape);
  }

 private:
  std::vector<GridCell> means(const GridShape& shape);
  struct Sum {
    double vx = 0;
    double vy = 0;
    double squares = 0;
    std::size_t points = 0;
  };
  std::vector<Sum> sums_;
  std::vector<std::size_t> touched_;
};

// Puts the means that stand out of the noise first, each part in its order, and returns how
// many there are: coloured by direction they are drawn as two blocks.
inline std::size_t significant_first(std::vector<GridCell>& cells) {
  const auto noise = std::stable_partition(cells.begin(), cells.end(), [](const GridCell& c) { return c.significant; });
  return static_cast<std::size_t>(noise - cells.begin());
}

// The RMS length of `count` vectors (those of finite components), and the length beyond which
// one is a blunder: kBlunderRmsLengths times it (none where it is 0).
template <typename ComponentsAt>
double grid_rms_length(std::size_t count, ComponentsAt components_at) {
  double squares = 0;
  std::size_t counted = 0;
  for (std::size_t index = 0; index < count; ++index) {
    const auto [x, y] = components_at(index);
    if (!std::isfinite(x) || !std::isfinite(y)) continue;
    squares += x * x + y * y;
    ++counted;
  }
  const double rms = counted > 0 ? std::sqrt(squares / static_cast<double>(counted)) : 0;
  return std::isfinite(rms) ? rms : 0;
}
inline double blunder_length(double rms) {
  return rms > 0 ? kBlunderRmsLengths * rms : HUGE_VAL;
}

// The scale the grid's means are drawn at: a mean as long as rms (the RMS length of the vectors)
// drawn one cell long, rounded to 1, 2 or 5 times a power of ten; and where that would draw a
// mean longer than the smaller side of its cell, the round scale below the one that fits them
// all. The arrows, drawn centred on their cells, never leave them. 0 where nothing gives one.
double grid_vector_scale(double rms, double cell, std::span<const std::vector<GridCell>> pictures);

}  // namespace plots
