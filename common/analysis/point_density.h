#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/analysis/cell_grid.h"

namespace plots {

// -density: how many points each cell of a fine grid holds, a cell a pixel of the graph.

// A cell that holds points: its number (row by row from the bottom left) and their count.
struct DensityCell {
  std::uint32_t at = 0;
  std::uint32_t points = 0;
};

// The cells of a grid that hold points, in their order, and the most points one holds. Only
// those are kept: a picture of a few points over a large image keeps a few cells.
struct DensityCounts {
  GridShape shape;
  std::vector<DensityCell> cells;
  std::uint32_t most = 0;
};

// Counts the points of grids, one after another, reusing its room.
class PointDensity {
 public:
  // The points walked (as GridMeans walks them; their vectors unused) counted in the cells of
  // shape; those outside it or at no number are not counted.
  template <typename Walk>
  DensityCounts counts(std::size_t items, const GridShape& shape, Walk walk) {
    DensityCounts density{shape, {}, 0};
    if (shape.columns == 0) return density;
    counts_.resize(std::max(counts_.size(), shape.columns * shape.rows));
    add_to_cells(
        items, shape.columns * shape.rows, walk,
        [&](const GridSample& sample) { return cell_of(shape, sample.x, sample.y); },
        [&](const GridSample&, std::uint32_t at) {
          if (at == kNoCell) return;
          std::uint32_t& count = counts_[at];
          if (count == 0) touched_.push_back(at);
          if (count < UINT32_MAX) ++count;  // the densest cells stay the densest
        });
    collect(density);
    return density;
  }

 private:
  void collect(DensityCounts& density);
  std::vector<std::uint32_t> counts_;
  std::vector<std::uint32_t> touched_;
};

}  // namespace plots
