#include "object_key.h"

#include <cmath>

#include "common/vector_scale.h"

namespace plots {

PictureKey object_key(const ObjectPointList& list, const ObjectRanges& ranges, const PictureGeometry& geometry,
                      const PlotOptions& options, double typical_length, const ObjectStatistics* statistics) {
  const double vector_scale = options.vector_scale;
  bool present[4] = {};
  for (const ObjectPoint& point : list.points)
    present[point.point_class >= 1 && point.point_class <= 3 ? point.point_class - 1 : 3] = true;

  PictureKey key;
  const char* const symbols[] = {"with points pt 9 lc black", "with points pt 7 lc black", "with points pt 11 lc black",
                                 "with points pt -1"};
  const char* const titles[] = {"class 1", "class 2", "class 3", "other class (no symbol)"};
  for (std::size_t point_class = 0; point_class < 4; ++point_class)
    if (present[point_class]) key.entries.push_back({symbols[point_class], titles[point_class]});
  if (!list.corrections.empty()) {
    std::string arrow = "correction (u, v)";
    std::string bar = "height correction w";
    if (statistics != nullptr) {
      arrow += ", RMS " + millimetres_text(root_mean_square_length(statistics->u, statistics->v)) + " mm";
      bar += ", RMS " + millimetres_text(statistics->w.value()) + " mm";
    }
    key.entries.push_back({"with vectors arrowstyle 1", arrow});
    key.entries.push_back({"with vectors arrowstyle 2", bar});
  }

  key.x = ranges.x;
  key.y = ranges.y;
  const double length = reference_vector_length(typical_length, vector_scale, ranges.x.high - ranges.x.low);
  // Metres as millimetres: beyond 1.8e305 m that is no number.
  if (length > 0 && std::isfinite(length * 1000.0))
    // A round number of metres is one of millimetres; rounding again takes off the product's
    // last bit, which the shortest text would show.
    key.reference = {length * vector_scale, length_label(round_to_1_2_5(length * 1000.0), "mm"), "arrowstyle 1"};

  // Every point's label stands beside it; the labels' lengths come from the packed names.
  CornerCounts corners(geometry, key);
  const std::string_view names = as_text(list.names);
  std::size_t name_start = 0;
  for (const ObjectPoint& point : list.points) {
    const std::size_t name_end = names.find('\n', name_start);
    corners.add(point.x, point.y, name_end - name_start, options.label_offset_x, options.label_offset_y);
    name_start = name_end + 1;
  }
  corners.place(key);
  return key;
}

}  // namespace plots
