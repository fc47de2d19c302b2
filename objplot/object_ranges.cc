#include "object_ranges.h"

#include <vector>

#include "common/parallel/parts.h"

namespace plots {
namespace {

struct Extent {
  double x_min, x_max, y_min, y_max;
};

// A value replaces a bound only where it lies strictly beyond it: a value that is no number
// never takes one (unless the first point's, which every bound starts from).
void take_in(Extent& extent, double x, double y) {
  if (x < extent.x_min) extent.x_min = x;
  if (x > extent.x_max) extent.x_max = x;
  if (y < extent.y_min) extent.y_min = y;
  if (y > extent.y_max) extent.y_max = y;
}

}  // namespace

ObjectRanges compute_object_ranges(const RecordList<ObjectPoint>& points) {
  // Every part starts from the first point, as one walk over all does, so that a part whose
  // first value is no number still takes in the rest: the same bounds as that walk.
  const Extent first{points.front().x, points.front().x, points.front().y, points.front().y};
  std::vector<Extent> parts(parts_of(points.size(), kPartSize), first);
  for_each_part(points.size(), kPartSize, [&](std::size_t part, std::size_t begin, std::size_t end) {
    Extent extent = first;
    for (std::size_t at = begin; at < end; ++at) take_in(extent, points[at].x, points[at].y);
    parts[part] = extent;
  });
  Extent extent = first;
  for (const Extent& part : parts) {
    if (part.x_min < extent.x_min) extent.x_min = part.x_min;
    if (part.x_max > extent.x_max) extent.x_max = part.x_max;
    if (part.y_min < extent.y_min) extent.y_min = part.y_min;
    if (part.y_max > extent.y_max) extent.y_max = part.y_max;
  }
  return {widened_by_a_tenth(extent.x_min, extent.x_max), widened_by_a_tenth(extent.y_min, extent.y_max)};
}

}  // namespace plots
