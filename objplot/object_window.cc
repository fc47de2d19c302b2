#include "object_window.h"

#include <cmath>
#include <limits>

#include "common/reading/packed_names.h"

namespace plots {

ObjectPointList points_in_window(const ObjectPointList& list, const PlotWindow& window) {
  ObjectPointList inside;
  PackedNames::Cursor names = PackedNames(list.names).cursor();
  std::size_t correction = 0;
  for (const ObjectPoint& point : list.points) {
    const std::string_view name = names.take();
    const bool corrected = point.point_class == kVectorClass;
    const CorrectionVector vector = corrected ? list.corrections[correction++] : CorrectionVector{};
    if (window.holds(point.x, point.y)) append_record(inside, name, point, vector);
  }
  return inside;
}

PlotWindow window_around(const ObjectPoint& point, double radius) {
  const auto finite = [](double value) {
    return std::isfinite(value) ? value : std::copysign(std::numeric_limits<double>::max(), value);
  };
  return {finite(point.x - radius), finite(point.y - radius), finite(point.x + radius), finite(point.y + radius)};
}

}  // namespace plots
