#include "residual_key.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/vector_scale.h"
#include "common/worker_threads.h"

namespace plots {

PictureKey residual_key(std::span<const ResidualPoint> points, const PictureFrame& frame, const VectorScalePlan& scale,
                        const ImageStatistics* statistics) {
  PictureKey key;
  key.entries.push_back({"with points pt 5 lt 1", "image point"});
  std::string residual = "residual";
  if (statistics != nullptr && statistics->points > 0)
    residual += ", RMS " + micrometres_text(root_mean_square_length(statistics->vx, statistics->vy)) + " um";
  key.entries.push_back({"with vectors arrowstyle 1", residual});
  key.x = frame.x;
  key.y = frame.y;
  const double length = reference_vector_length(scale.typical_length, scale.scale, frame.x.high - frame.x.low);
  if (length > 0) key.reference = {length * scale.scale, length_label(length, "um"), "arrowstyle 1"};

  // Counted in parts on every core; sums of counts come out alike in any order.
  const std::size_t parts = (points.size() + kPlanPartSize - 1) / kPlanPartSize;
  std::vector<CornerCounts> counts(std::max<std::size_t>(parts, 1), CornerCounts(frame.geometry, key));
  run_in_parts(points.size(), kPlanPartSize, [&](std::size_t part, std::size_t begin, std::size_t end) {
    for (std::size_t index = begin; index < end; ++index) counts[part].add(points[index].x, points[index].y);
  });
  for (std::size_t part = 1; part < counts.size(); ++part) counts[0].merge(counts[part]);
  counts[0].place(key);
  return key;
}

}  // namespace plots
