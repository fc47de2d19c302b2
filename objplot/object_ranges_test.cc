#include "objplot/object_ranges.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "common/parallel/parts.h"

namespace plots {
namespace {

// The bounds as one walk over the points finds them: a bound moves only to a value strictly
// beyond it, from the first point on.
ObjectRanges walked(const RecordList<ObjectPoint>& points) {
  double x_min = points.front().x, x_max = x_min, y_min = points.front().y, y_max = y_min;
  for (const ObjectPoint& p : points) {
    if (p.x < x_min) x_min = p.x;
    if (p.x > x_max) x_max = p.x;
    if (p.y < y_min) y_min = p.y;
    if (p.y > y_max) y_max = p.y;
  }
  const double dx = (x_max - x_min) * 0.1;
  const double dy = (y_max - y_min) * 0.1;
  return {{x_min - dx, x_max + dx}, {y_min - dy, y_max + dy}};
}

std::uint64_t bits(double value) {
  return std::bit_cast<std::uint64_t>(value);
}

TEST(ObjectRangesTest, TheBoundsOfPartsAreThoseOfOneWalk) {
  // Several parts of points, with values that are no number (a part's first point among
  // them, or the very first point, which then holds the bounds).
  const struct {
    const char* name;
    double first_x;
    double nan_every;  // a point's x is no number every this many points (0: none)
  } cases[] = {
      {"plain", 5, 0},
      {"no number in several parts", 5, 7919},
      {"a part starting with no number", 5, static_cast<double>(kPartSize)},
      {"the first point no number", NAN, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RecordList<ObjectPoint> points;
    const std::size_t count = 3 * kPartSize + 123;
    for (std::size_t i = 0; i < count; ++i) {
      double x = i == 0 ? c.first_x : static_cast<double>((i * 7919) % 100'003) / 7;
      const double y = -static_cast<double>((i * 104'729) % 99'991);
      if (c.nan_every > 0 && i > 0 && i % static_cast<std::size_t>(c.nan_every) == 0) x = NAN;
      points.push_back(ObjectPoint{x, y, 1});
    }
    const ObjectRanges expected = walked(points);
    const ObjectRanges ranges = compute_object_ranges(points);
    // To the bit: the bounds of no number too.
    EXPECT_EQ(bits(ranges.x.low), bits(expected.x.low));
    EXPECT_EQ(bits(ranges.x.high), bits(expected.x.high));
    EXPECT_EQ(bits(ranges.y.low), bits(expected.y.low));
    EXPECT_EQ(bits(ranges.y.high), bits(expected.y.high));
  }
}

}  // namespace
}  // namespace plots
