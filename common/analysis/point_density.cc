/*
 * Turns the counters filled for one grid into its list of occupied cells, in ascending order,
 * zeroing each counter as it is read so that the next grid starts from zeros.
 */
#include "point_density.h"

#include <algorithm>

namespace plots {

void PointDensity::take(DensityCounts& density, std::uint32_t at) {
  density.cells.push_back({at, counts_[at]});
  density.most = std::max(density.most, counts_[at]);
  counts_[at] = 0;
}

void PointDensity::collect_all(DensityCounts& density) {
  const std::size_t cells = density.shape.columns * density.shape.rows;
  std::size_t held = 0;
  for (std::size_t at = 0; at < cells; ++at) held += counts_[at] != 0 ? 1U : 0U;
  density.cells.reserve(held);
  for (std::size_t at = 0; at < cells; ++at)
    if (counts_[at] != 0) take(density, static_cast<std::uint32_t>(at));
}

void PointDensity::collect_touched(DensityCounts& density) {
  std::sort(touched_.begin(), touched_.end());
  density.cells.reserve(touched_.size());
  // Each cell was noted only when its count left zero, so none comes twice and is taken again as
  // 0.
  for (const std::uint32_t at : touched_) take(density, at);
  touched_.clear();
}

}  // namespace plots
