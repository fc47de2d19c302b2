#include "point_density.h"

#include <algorithm>

namespace plots {

void PointDensity::collect(DensityCounts& density) {
  density.cells.reserve(touched_.size());
  const auto take = [&](std::uint32_t at) {
    density.cells.push_back({at, counts_[at]});
    density.most = std::max(density.most, counts_[at]);
    counts_[at] = 0;
  };
  // Where points cover much of the grid, a walk over it is quicker than sorting the cells.
  const std::size_t cells = density.shape.columns * density.shape.rows;
  if (touched_.size() > cells / 16) {
    for (std::size_t at = 0; at < cells; ++at)
      if (counts_[at] != 0) take(static_cast<std::uint32_t>(at));
  } else {
    std::sort(touched_.begin(), touched_.end());
    for (const std::uint32_t at : touched_) take(at);
  }
  touched_.clear();
}

}  // namespace plots
