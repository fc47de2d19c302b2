#include "object_key.h"

#include <cmath>

#include "common/packed_names.h"
#include "common/vector_scale.h"
#include "objplot/point_classes.h"

namespace plots {

PictureKey object_key(const ObjectPointList& list, const PictureFrame& frame, const PlotOptions& options,
                      const VectorScalePlan& scale, const ObjectStatistics* statistics) {
  const double vector_scale = scale.scale;
  bool present[kClassStyles.size()] = {};
  for (const ObjectPoint& point : list.points) present[class_style_index(point.point_class)] = true;

  PictureKey key;
  for (std::size_t style = 0; style < kClassStyles.size(); ++style)
    if (present[style])
      key.entries.push_back({std::string(kClassStyles[style].key_sample), std::string(kClassStyles[style].key_title)});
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

  key.x = frame.x;
  key.y = frame.y;
  const double length = reference_vector_length(scale.typical_length, vector_scale, frame.x.high - frame.x.low);
  // Metres as millimetres: beyond 1.8e305 m that is no number.
  if (length > 0 && std::isfinite(length * 1000.0))
    // A round number of metres is one of millimetres; rounding again takes off the product's
    // last bit, which the shortest text would show.
    key.reference = {length * vector_scale, length_label(round_to_1_2_5(length * 1000.0), "mm"), "arrowstyle 1"};

  // Every point's label stands beside it; the labels' lengths come from the packed names.
  CornerCounts corners(frame.geometry, key);
  PackedNames::Cursor names = PackedNames(list.names).cursor();
  for (const ObjectPoint& point : list.points)
    corners.add(point.x, point.y, names.take().size(), options.label_offset_x, options.label_offset_y);
  corners.place(key);
  return key;
}

}  // namespace plots
