#include "residual_key.h"

#include <cmath>

#include "common/vector_scale.h"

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

  CornerCounts corners(frame.geometry, key);
  for (const ResidualPoint& point : points) corners.add(point.x, point.y);
  corners.place(key);
  return key;
}

}  // namespace plots
