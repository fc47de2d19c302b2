#include "common/analysis/cell_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/parallel/parts.h"

namespace plots {
namespace {

// A walk over samples kept in a list, each item one.
auto walk_of(const std::vector<GridSample>& samples) {
  return [&samples](std::size_t begin, std::size_t end, auto add) {
    for (std::size_t item = begin; item < end; ++item) add(item, samples[item]);
  };
}

TEST(CellGridTest, CellsAreSquareAcrossTheFrameAndFewRowsForATallOne) {
  struct Case {
    const char* name;
    PlotRange x, y;
    std::size_t columns;
    double cell;
    std::size_t across, rows;
  };
  const Case cases[] = {
      {"3:2, 10 across", {-150, 150}, {-100, 100}, 10, 30, 10, 7},  // the top row cut short
      {"ranges reversed", {150, -150}, {100, -100}, 10, 30, 10, 7},
      {"one column", {0, 10}, {0, 5}, 1, 10, 1, 1},
      // A strip 1 wide and 1e6 high: cells of a thousandth of its height, one column.
      {"far higher than wide", {0, 1}, {0, 1e6}, 200, 1000, 1, kMostGridRows},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GridShape shape = grid_shape(c.x, c.y, c.columns);
    EXPECT_DOUBLE_EQ(shape.cell, c.cell);
    EXPECT_EQ(shape.columns, c.across);
    EXPECT_EQ(shape.rows, c.rows);
  }
}

TEST(CellGridTest, MeansOfCellsOfThreePointsOrMoreAndNothingElse) {
  const GridShape shape = grid_shape({0, 20}, {0, 10}, 2);  // two cells of 10
  const std::vector<GridSample> points = {
      {1, 1, 1, 0},   {2, 2, 2, 0},   {3, 3, 3, 3},         // left cell: mean (2, 1)
      {11, 1, 5, 5},  {12, 2, 5, 5},                        // right cell: two points only
      {25, 5, 9, 9},  {-1, 5, 9, 9},  {5, 11, 9, 9},        // outside the frame
      {4, 4, NAN, 0}, {NAN, 4, 1, 1}, {4, 4, INFINITY, 0},  // no number: left out
  };
  GridMeans means;
  const std::vector<GridCell> cells = means.cells(points.size(), shape, HUGE_VAL, walk_of(points));
  ASSERT_EQ(cells.size(), 1U);
  EXPECT_EQ(cells[0].x, 5);
  EXPECT_EQ(cells[0].y, 5);
  EXPECT_EQ(cells[0].vx, 2);
  EXPECT_EQ(cells[0].vy, 1);
  EXPECT_EQ(cells[0].points, 3U);

  // The room is used again with nothing left over from before: the right cell alone now.
  const std::vector<GridSample> right = {{11, 1, 1, 1}, {12, 2, 1, 1}, {13, 3, 1, -2}};
  const std::vector<GridCell> again = means.cells(right.size(), shape, HUGE_VAL, walk_of(right));
  ASSERT_EQ(again.size(), 1U);
  EXPECT_EQ(again[0].x, 15);
  EXPECT_EQ(again[0].vy, 0);
  EXPECT_EQ(means.cells(points.size(), shape, HUGE_VAL, walk_of(points))[0].vx, 2);

  // Sums that overflow give no mean.
  const std::vector<GridSample> huge = {{1, 1, 1e308, 0}, {2, 2, 1e308, 0}, {3, 3, 1e308, 0}};
  EXPECT_TRUE(means.cells(huge.size(), shape, HUGE_VAL, walk_of(huge)).empty());
}

TEST(CellGridTest, TheLastRowIsCutShortAtTheFrameAndItsMeanDrawnInside) {
  // A 36 x 24 mm frame: 5 columns of 7.2 mm give 4 rows, the top one 2.4 mm high; 2 columns
  // of 18 mm give 2 rows, the top one 6 mm high.
  const struct {
    std::size_t columns;
    double top_row_centre;
    double right_column_centre;
  } cases[] = {{5, 10800, 14400}, {2, 9000, 9000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.columns);
    const GridShape shape = grid_shape({-18000, 18000}, {-12000, 12000}, c.columns);
    EXPECT_EQ(shape.top, 12000);
    // Three points in the top right corner, the top edge too, and one above the frame.
    const std::vector<GridSample> points = {
        {17000, 11000, 1, 2}, {17500, 11900, 1, 2}, {17900, 12000, 1, 2}, {17900, 12001, 50, 50}};
    GridMeans means;
    const std::vector<GridCell> cells = means.cells(points.size(), shape, HUGE_VAL, walk_of(points));
    ASSERT_EQ(cells.size(), 1U);
    EXPECT_EQ(cells[0].x, c.right_column_centre);
    EXPECT_EQ(cells[0].y, c.top_row_centre);
    EXPECT_EQ(cells[0].points, 3U);
    EXPECT_EQ(cells[0].vx, 1);
  }
}

TEST(CellGridTest, ManyPointsAreMeanedInTheirOrderToTheBit) {
  // More points than one part of a pass holds, whose cells are found on every core: each
  // cell's sums must still be those of the points added in their order, to the bit, with the
  // points outside and those that are no number left out.
  const GridShape shape = grid_shape({0, 100}, {0, 60}, 20);
  std::vector<GridSample> points;
  for (std::size_t i = 0; i < 3 * kPartSize + 11; ++i) {
    const double t = static_cast<double>(i);
    const double x = std::fmod(t * 0.61803398875, 104) - 2;  // some outside the frame
    const double y = std::fmod(t * 0.41421356237, 62) - 1;
    points.push_back(
        {x, y, i % 101 == 0 ? NAN : std::sin(t) * 1e-3 + 1e3 * static_cast<double>(i % 2), std::cos(t) / 3});
  }
  struct Sum {
    double vx = 0, vy = 0;
    std::size_t points = 0;
  };
  std::vector<Sum> sums(shape.columns * shape.rows);
  for (const GridSample& p : points) {
    const double column = std::floor((p.x - shape.left) / shape.cell);
    const double row = std::floor((p.y - shape.bottom) / shape.cell);
    if (!(column >= 0 && column < static_cast<double>(shape.columns) && row >= 0 &&
          row < static_cast<double>(shape.rows)) ||
        !std::isfinite(p.vx) || !std::isfinite(p.vy))
      continue;
    Sum& sum = sums[static_cast<std::size_t>(row) * shape.columns + static_cast<std::size_t>(column)];
    sum.vx += p.vx;
    sum.vy += p.vy;
    ++sum.points;
  }
  GridMeans means;
  const std::vector<GridCell> cells = means.cells(points.size(), shape, HUGE_VAL, walk_of(points));
  std::size_t next = 0;
  for (const Sum& sum : sums) {
    if (sum.points < kFewestGridPoints) continue;
    ASSERT_LT(next, cells.size());
    EXPECT_EQ(cells[next].vx, sum.vx / static_cast<double>(sum.points));
    EXPECT_EQ(cells[next].vy, sum.vy / static_cast<double>(sum.points));
    EXPECT_EQ(cells[next].points, sum.points);
    ++next;
  }
  EXPECT_EQ(next, cells.size());
}

TEST(CellGridTest, BlundersAreLeftOutAndMeansWithinTheNoiseToldApart) {
  const GridShape shape = grid_shape({0, 20}, {0, 10}, 2);  // two cells of 10
  // Left: eight vectors of about 1 east and a blunder of 30; right: noise in every direction.
  const std::vector<GridSample> points = {
      {1, 1, 1, 0.1},   {2, 2, 1.1, 0}, {3, 3, 0.9, -0.1}, {4, 4, 1, 0}, {5, 5, 0, 30},
      {6, 1, 1, 0.1},   {7, 2, 1.1, 0}, {8, 3, 0.9, -0.1}, {9, 4, 1, 0}, {11, 1, 1, 0},
      {12, 2, -1, 0.1}, {13, 3, 0, 1},  {14, 4, 0.1, -1},
  };
  GridMeans means;
  // Longer than 10: the blunder alone.
  const std::vector<GridCell> cells = means.cells(points.size(), shape, 10, walk_of(points));
  ASSERT_EQ(cells.size(), 2U);
  EXPECT_EQ(cells[0].points, 8U);
  EXPECT_DOUBLE_EQ(cells[0].vx, 1);
  EXPECT_DOUBLE_EQ(cells[0].vy, 0);
  EXPECT_TRUE(cells[0].significant);  // 1 against an error of about 0.35
  EXPECT_FALSE(cells[1].significant);
  EXPECT_EQ(cells[0].side, 10);
  // With the blunder its cell's mean is thrown north.
  const std::vector<GridCell> thrown = means.cells(points.size(), shape, HUGE_VAL, walk_of(points));
  EXPECT_EQ(thrown[0].points, 9U);
  EXPECT_GT(thrown[0].vy, 3);
  EXPECT_EQ(blunder_length(2), 6);
  EXPECT_EQ(blunder_length(0), HUGE_VAL);
  const double rms = grid_rms_length(points.size(), [&](std::size_t at) {
    return std::pair{points[at].vx, points[at].vy};
  });
  EXPECT_NEAR(rms * rms * 13, 2 * (1.01 + 1.21 + 0.82 + 1) + 900 + 1 + 1.01 + 1 + 1.01, 1e-9);
}

TEST(CellGridTest, TheScaleDrawsTheRmsACellLongAndNoArrowPastItsCell) {
  const auto cell = [](double length, double side) {
    GridCell c;
    c.vx = length;
    c.side = side;
    return c;
  };
  const struct {
    const char* name;
    double rms;
    std::vector<GridCell> cells;
    double scale;
  } cases[] = {
      {"noise: the RMS a cell long, rounded", 1.5, {cell(0.4, 10), cell(1, 10)}, 5},
      {"a mean of three RMS: the round scale below the one that fits", 1, {cell(3, 10)}, 2},
      {"a short last row bounds its own", 1, {cell(1, 10), cell(1, 4)}, 2},
      {"no vectors: no scale", 0, {cell(0, 10)}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::vector<GridCell>> pictures = {c.cells};
    const double scale = grid_vector_scale(c.rms, 10, pictures);
    EXPECT_DOUBLE_EQ(scale, c.scale);
    for (const GridCell& g : c.cells) EXPECT_LE(std::hypot(g.vx, g.vy) * scale, g.side + 1e-12);
  }
}

}  // namespace
}  // namespace plots
