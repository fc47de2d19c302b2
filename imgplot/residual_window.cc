#include "residual_window.h"

#include <numeric>
#include <vector>

#include "common/parallel/parts.h"
#include "common/reading/packed_names.h"

namespace plots {

ResidualFile residuals_in_window(const ResidualFile& file, const PlotWindow& window) {
  ResidualFile inside;
  inside.width = file.width;
  inside.height = file.height;
  inside.block_names.append(file.block_names.data(), file.block_names.size());
  if (file.point_names) inside.point_names.emplace();
  PackedNames::Cursor names = PackedNames(file.point_names ? *file.point_names : file.block_names).cursor();
  std::size_t block = 0;
  for (std::size_t point = 0; point < file.points.size(); ++point) {
    // Points before the first block do not occur: every point follows a header.
    while (block < file.blocks.size() && file.blocks[block].first_point == point) {
      ImageBlock kept = file.blocks[block++];
      kept.first_point = inside.points.size();
      inside.blocks.push_back(kept);
    }
    const ResidualPoint& residual = file.points[point];
    const std::string_view name = file.point_names ? names.take() : std::string_view{};
    if (!window.holds(residual.x, residual.y)) continue;
    inside.points.push_back(residual);
    if (inside.point_names) append_name(*inside.point_names, name);
  }
  for (; block < file.blocks.size(); ++block) {  // blocks without points at the end
    ImageBlock kept = file.blocks[block];
    kept.first_point = inside.points.size();
    inside.blocks.push_back(kept);
  }
  return inside;
}

std::size_t points_outside(const ResidualFile& file, std::size_t first, std::size_t end, PlotRange x, PlotRange y) {
  // Counted part by part on every core.
  std::vector<std::size_t> outside(parts_of(end - first, kPartSize), 0);
  for_each_part(end - first, kPartSize, [&](std::size_t part, std::size_t begin, std::size_t stop) {
    std::size_t count = 0;
    for (std::size_t point = first + begin; point < first + stop; ++point) {
      const ResidualPoint& p = file.points[point];
      count += p.x >= x.low && p.x <= x.high && p.y >= y.low && p.y <= y.high ? 0U : 1U;
    }
    outside[part] = count;
  });
  return std::accumulate(outside.begin(), outside.end(), std::size_t{0});
}

}  // namespace plots
