#include "object_ranges.h"

namespace plots {

ObjectRanges compute_object_ranges(const RecordList<ObjectPoint>& points) {
  double x_min = points.front().x;
  double x_max = x_min;
  double y_min = points.front().y;
  double y_max = y_min;
  for (const ObjectPoint& point : points) {
    if (point.x < x_min) x_min = point.x;
    if (point.x > x_max) x_max = point.x;
    if (point.y < y_min) y_min = point.y;
    if (point.y > y_max) y_max = point.y;
  }
  const double dx = (x_max - x_min) * 0.1;
  const double dy = (y_max - y_min) * 0.1;
  return {{x_min - dx, x_max + dx}, {y_min - dy, y_max + dy}};
}

}  // namespace plots
