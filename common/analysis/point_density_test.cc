#include "common/analysis/point_density.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace plots {
namespace {

auto walk_of(const std::vector<GridSample>& samples) {
  return [&samples](std::size_t begin, std::size_t end, auto add) {
    for (std::size_t item = begin; item < end; ++item) add(item, samples[item]);
  };
}

TEST(PointDensityTest, CountsThePointsOfEachCellInsideTheFrameOnly) {
  const GridShape shape = grid_shape({0, 20}, {0, 10}, 2);  // two cells of 10
  const std::vector<GridSample> points = {
      {1, 1},  {2, 2},  {15, 9.5},  // the left cell twice, the right one once
      {25, 5}, {-1, 5}, {NAN, 5},   // outside or no number
  };
  PointDensity density;
  const DensityCounts counts = density.counts(points.size(), shape, walk_of(points));
  ASSERT_EQ(counts.cells.size(), 2U);
  EXPECT_EQ(counts.cells[0].at, 0U);
  EXPECT_EQ(counts.cells[0].points, 2U);
  EXPECT_EQ(counts.cells[1].at, 1U);
  EXPECT_EQ(counts.cells[1].points, 1U);
  EXPECT_EQ(counts.most, 2U);
  // The room is used again with nothing left over.
  const std::vector<GridSample> one = {{15, 5}};
  const DensityCounts again = density.counts(one.size(), shape, walk_of(one));
  ASSERT_EQ(again.cells.size(), 1U);
  EXPECT_EQ(again.cells[0].points, 1U);
}

TEST(PointDensityTest, ManyPointsOnEveryCoreCountAsOnePassDoes) {
  // More points than a part holds, over a grid of many cells: dense (walked whole) and sparse
  // (the cells sorted) alike.
  for (const std::size_t columns : {std::size_t{7}, std::size_t{900}}) {
    SCOPED_TRACE(columns);
    const GridShape shape = grid_shape({0, 100}, {0, 60}, columns, 1000);
    std::vector<GridSample> points;
    for (std::size_t i = 0; i < 3 * kPartSize + 17; ++i) {
      const double t = static_cast<double>(i);
      points.push_back({std::fmod(t * 0.61803398875, 104) - 2, std::fmod(t * 0.41421356237, 62) - 1});
    }
    std::vector<std::uint32_t> expected(shape.columns * shape.rows, 0);
    for (const GridSample& p : points)
      if (const std::uint32_t at = cell_of(shape, p.x, p.y); at != kNoCell) ++expected[at];
    const DensityCounts counts = PointDensity().counts(points.size(), shape, walk_of(points));
    std::vector<std::uint32_t> counted(expected.size(), 0);
    std::uint32_t previous = 0;
    for (const DensityCell& cell : counts.cells) {
      EXPECT_TRUE(cell.at >= previous);
      previous = cell.at + 1;
      counted[cell.at] = cell.points;
    }
    EXPECT_EQ(counted, expected);
  }
}

}  // namespace
}  // namespace plots
