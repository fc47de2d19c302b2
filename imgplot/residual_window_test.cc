#include "imgplot/residual_window.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/parallel/parts.h"

namespace plots {

namespace {

TEST(ResidualWindowTest, PointsOutsideAreCountedInEveryPart) {
  // Points over several parts of a pass on every core, each outside in its own way (left,
  // right, below, above, no number) at the ends of the parts and between; a range starting and
  // ending inside parts counts those within it alone.
  ResidualFile file;
  const std::size_t count = 3 * kPartSize + 17;
  std::size_t outside_all = 0;
  std::size_t outside_range = 0;
  const std::size_t first = kPartSize / 2;
  const std::size_t end = count - 5;
  for (std::size_t i = 0; i < count; ++i) {
    ResidualPoint point{10, 20, 0, 0};
    const std::size_t way = i % kPartSize == 0 || i % kPartSize == kPartSize - 1 ? i % 5 : i % 97;
    if (way < 5) {
      const double out[][2] = {{-1, 20}, {101, 20}, {10, -1}, {10, 51}, {NAN, 20}};
      point.x = out[way][0];
      point.y = out[way][1];
      ++outside_all;
      if (i >= first && i < end) ++outside_range;
    }
    file.points.push_back(point);
  }
  EXPECT_EQ(points_outside(file, 0, count, {0, 100}, {0, 50}), outside_all);
  EXPECT_EQ(points_outside(file, first, end, {0, 100}, {0, 50}), outside_range);
  EXPECT_EQ(points_outside(file, 7, 7, {0, 100}, {0, 50}), 0U);
}

}  // namespace
}  // namespace plots
