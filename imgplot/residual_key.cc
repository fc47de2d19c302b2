#include "residual_key.h"

#include <cmath>

#include "common/vector_scale.h"

namespace plots {

PictureKey residual_key(const ResidualFile& file, std::size_t first, std::size_t end, PlotRange x, PlotRange y,
                        const PictureGeometry& geometry, const PlotOptions& options, double typical_length,
                        const ImageStatistics* statistics) {
  PictureKey key;
  key.entries.push_back({"with points pt 5 lt 1", "image point"});
  std::string residual = "residual";
  if (statistics != nullptr && statistics->points > 0)
    residual += ", RMS " + micrometres_text(root_mean_square_length(statistics->vx, statistics->vy)) + " um";
  key.entries.push_back({"with vectors arrowstyle 1", residual});
  key.x = x;
  key.y = y;
  const double scale = options.vector_scale;
  const double length = reference_vector_length(typical_length, scale, x.high - x.low);
  if (length > 0) key.reference = {length * scale, length_label(length, "um"), "arrowstyle 1"};

  CornerCounts corners(geometry, key);
  for (std::size_t index = first; index < end; ++index) corners.add(file.points[index].x, file.points[index].y);
  corners.place(key);
  return key;
}

}  // namespace plots
