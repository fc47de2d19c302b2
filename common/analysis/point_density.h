#pragma once

#include <algorithm>
#include <atomic>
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
    const std::size_t cells = shape.columns * shape.rows;
    counts_.resize(std::max(counts_.size(), cells));
    if (items > kPartSize) {
      // Many points: counted on every core straight into the cells (a count is the same in
      // any order), which are then walked whole.
      for_each_part(items, kPartSize, [&](std::size_t, std::size_t begin, std::size_t end) {
        walk(begin, end, [&](std::size_t, const GridSample& sample) {
          if (const std::uint32_t at = cell_of(shape, sample.x, sample.y); at != kNoCell)
            std::atomic_ref<std::uint32_t>(counts_[at]).fetch_add(1, std::memory_order_relaxed);
        });
      });
      collect_all(density);
    } else {
      walk(0, items, [&](std::size_t, const GridSample& sample) {
        const std::uint32_t at = cell_of(shape, sample.x, sample.y);
        if (at == kNoCell) return;
        if (counts_[at]++ == 0) touched_.push_back(at);
      });
      collect_touched(density);
    }
    return density;
  }

 private:
  void take(DensityCounts& density, std::uint32_t at);
  void collect_all(DensityCounts& density);
  void collect_touched(DensityCounts& density);
  std::vector<std::uint32_t> counts_;
  std::vector<std::uint32_t> touched_;
};

}  // namespace plots
