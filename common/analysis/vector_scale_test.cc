#include "common/analysis/vector_scale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <random>
#include <vector>

namespace plots {
namespace {

TEST(VectorScaleTest, RoundsToOneTwoOrFiveTimesAPowerOfTen) {
  const struct {
    double value, down, nearest;
  } cases[] = {
      {1, 1, 1},
      {1.9, 1, 2},
      {2, 2, 2},
      {3.1, 2, 2},
      {3.2, 2, 5},
      {4.99, 2, 5},
      {5, 5, 5},
      {7.0, 5, 5},
      {7.1, 5, 10},
      {9.99, 5, 10},
      {1000, 1000, 1000},
      {5000, 5000, 5000},
      {0.001, 0.001, 0.001},
      {0.004, 0.002, 0.005},
      {0.5, 0.5, 0.5},
      {123456, 100000, 100000},
      {3e-7, 2e-7, 2e-7},
      {1e300, 1e300, 1e300},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_DOUBLE_EQ(round_down_to_1_2_5(c.value), c.down);
    EXPECT_DOUBLE_EQ(round_to_1_2_5(c.value), c.nearest);
  }
  EXPECT_DOUBLE_EQ(next_smaller_1_2_5(5), 2);
  EXPECT_DOUBLE_EQ(next_smaller_1_2_5(2), 1);
  EXPECT_DOUBLE_EQ(next_smaller_1_2_5(1), 0.5);
  EXPECT_DOUBLE_EQ(next_smaller_1_2_5(0.001), 0.0005);
}

TEST(VectorScaleTest, RoundNumbersAreTheDoublesNearestToThem) {
  // Exactly equal to the literal, which the compiler rounds once, as a round number must be.
  const double cases[] = {5e-6, 2e-7, 5e-292, 2e-300, 1e-310, 5e-320, 5e-324, 2e22, 5e23, 1e300, 5e307};
  for (const double round : cases) {
    SCOPED_TRACE(round);
    EXPECT_EQ(round_down_to_1_2_5(round), round);
    EXPECT_EQ(round_to_1_2_5(round), round);
  }
  EXPECT_EQ(round_down_to_1_2_5(7e-6), 5e-6);
  EXPECT_EQ(round_to_1_2_5(4.2e-292), 5e-292);
  EXPECT_EQ(next_smaller_1_2_5(1e-5), 5e-6);
  EXPECT_EQ(automatic_vector_scale(2e-9, 1.0), 2e7);  // 1 / 20 / 2e-9 = 2.5e7, nearest to 2e7
}

TEST(VectorScaleTest, TheTypicalLongVectorIsThe95thPercentileOfThoseDrawn) {
  std::vector<double> hundred;
  for (int i = 1; i <= 100; ++i) hundred.push_back(i);
  EXPECT_EQ(typical_long_length(hundred), 95);
  // One blunder a thousand times longer moves it by one rank, not a thousandfold.
  std::vector<double> with_blunder = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9, 3, 2, 3, 8, 4000};
  EXPECT_EQ(typical_long_length(with_blunder), 9);
  // Zero vectors and those that are no finite length are not drawn, so they do not count.
  std::vector<double> mostly_zero = {0, 0, 0, 0, 0, 0, 0, 0, 0.002, 0.004, 0, HUGE_VAL, NAN};
  EXPECT_EQ(typical_long_length(mostly_zero), 0.004);
  std::vector<double> one = {0.7};
  EXPECT_EQ(typical_long_length(one), 0.7);
  std::vector<double> all_zero = {0, 0, -0.0};
  EXPECT_EQ(typical_long_length(all_zero), 0);
  EXPECT_EQ(typical_long_length({}), 0);
}

// The nearest-rank percentile as one sort takes it, of lengths that count, sorted.
double percentile_of_sorted(const std::vector<double>& sorted, std::size_t percent) {
  return sorted.empty() ? 0 : sorted[(percent * sorted.size() + 99) / 100 - 1];
}

TEST(VectorScaleTest, PercentilesOfManyLengthsAreTheirNearestRanks) {
  // Sets large enough to be counted in several parts on several cores, each making the search
  // go another way: spread over many powers of two, all in one narrow band (more rounds of
  // counting), one value taking most ranks (the key found to its last bit), and lengths that
  // do not count (zero, negative, infinite, not a number) among tiny ones.
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> unit(0, 1);
  std::vector<std::vector<double>> sets(4);
  for (int i = 0; i < 300'000; ++i) {
    sets[0].push_back(std::exp(unit(random) * 40 - 20));
    sets[1].push_back(1 + std::ldexp(std::floor(unit(random) * 1e6), -45));
    sets[2].push_back(i % 1000 == 0 ? unit(random) : 0.125);
    const double odd[] = {0, -1, HUGE_VAL, NAN, std::numeric_limits<double>::denorm_min() * (i + 1)};
    sets[3].push_back(i % 3 == 0 ? unit(random) : odd[i % 5]);
  }
  for (std::size_t set = 0; set < sets.size(); ++set) {
    std::vector<double> sorted = sets[set];
    std::erase_if(sorted, [](double length) { return !(std::isfinite(length) && length > 0); });
    std::sort(sorted.begin(), sorted.end());
    for (const std::size_t percent : {1U, 50U, 95U, 99U, 100U}) {
      SCOPED_TRACE(testing::Message() << "set " << set << ", " << percent << " %");
      EXPECT_EQ(length_percentile(sets[set], percent), percentile_of_sorted(sorted, percent));
    }
  }
}

TEST(VectorScaleTest, APercentileLeavesTheFlaggedLengthsOut) {
  // 1 ... 1000 with ties, and lengths that do not count.
  std::vector<double> lengths;
  for (int i = 1; i <= 1000; ++i) lengths.push_back(i);
  lengths.insert(lengths.end(), {500, 500, 0, -3, NAN, HUGE_VAL});
  // By sorting what is kept: the definition.
  const auto expected = [&](const std::vector<double>& left_out, std::size_t percent) {
    std::vector<double> kept;
    for (const double length : lengths)
      if (std::isfinite(length) && length > 0) kept.push_back(length);
    for (const double length : left_out) {
      const auto at = std::find(kept.begin(), kept.end(), length);
      if (at != kept.end()) kept.erase(at);
    }
    std::sort(kept.begin(), kept.end());
    return percentile_of_sorted(kept, percent);
  };
  const struct {
    const char* name;
    std::vector<double> left_out;
  } cases[] = {
      {"none", {}},
      {"the ten longest", {1000, 999, 998, 997, 996, 995, 994, 993, 992, 991}},
      {"a hundred longest",
       [] {
         std::vector<double> longest;
         for (int i = 901; i <= 1000; ++i) longest.push_back(i);
         return longest;
       }()},
      {"short and long ones", {1, 2, 3, 1000, 999, 500}},
      {"ties", {500, 500, 500}},
      {"lengths that do not count", {0, NAN, HUGE_VAL}},
  };
  for (const auto& c : cases) {
    for (const std::size_t percent : {1U, 50U, 99U, 100U}) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << percent << " %");
      EXPECT_EQ(length_percentile_without(lengths, c.left_out, percent), expected(c.left_out, percent));
    }
  }
  EXPECT_EQ(length_percentile_without(std::vector<double>{5}, {5}, 99), 0);  // nothing left
}

TEST(VectorScaleTest, ATypicalVectorIsDrawnAsLongAsNeighboursLieApart) {
  const struct {
    double typical_length;
    double larger_side;
    double neighbour_distance;
    double scale;
  } cases[] = {
      // Millimetre corrections in a net 300 m wide, points 20 m apart: 20 / 0.004 = 5000.
      {0.004, 300, 20, 5000},
      // 12 / 0.004 = 3000: nearer 2000 than 5000 on a logarithmic scale (the mean is 3162).
      {0.004, 300, 12, 2000},
      {0.004, 300, 13, 5000},
      // Neighbours closer than a 40th of the side: drawn a 40th long, 7.5 / 0.004 = 1875.
      {0.004, 300, 0.5, 2000},
      // Neighbours farther than a tenth: drawn a tenth long, 30 / 0.004 = 7500, nearest 10000.
      {0.004, 300, 200, 10000},
      // No distance to go by: a 20th of the side, 15 / 0.003 = 5000.
      {0.003, 300, 0, 5000},
      // Micrometre residuals in an image 36 mm wide, points 1.5 mm apart: 600, nearest 500.
      {2.5, 36000, 1500, 500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.neighbour_distance);
    EXPECT_EQ(automatic_vector_scale(c.typical_length, c.larger_side, c.neighbour_distance), c.scale);
  }
  // Nothing to go by: the default.
  EXPECT_EQ(automatic_vector_scale(0, 300), kDefaultVectorScale);
  EXPECT_EQ(automatic_vector_scale(1e-310, 1e300), kDefaultVectorScale);  // would be infinite
  EXPECT_EQ(automatic_vector_scale(1, 0), kDefaultVectorScale);
}

TEST(VectorScaleTest, TheNeighbourDistanceIsTheMedianOfTheNearestHeldWithinItsBounds) {
  const PlotRange range{0, 1000};
  // A square grid of points 10 apart: every nearest neighbour is 10 away.
  std::vector<PlanePoint> grid;
  for (int row = 0; row < 100; ++row)
    for (int column = 0; column < 100; ++column) grid.push_back({column * 10.0 + 0.5, row * 10.0 + 0.5});
  EXPECT_DOUBLE_EQ(typical_neighbour_distance(grid, range, range, 2, 20), 10);
  // Closer than the shortest counts as the shortest, farther than the longest as the longest.
  EXPECT_DOUBLE_EQ(typical_neighbour_distance(grid, range, range, 25, 100), 25);
  EXPECT_DOUBLE_EQ(typical_neighbour_distance(grid, range, range, 2, 5), 5);
  // Pairs 3 apart, the pairs far from each other: the median is the pairs' distance.
  std::vector<PlanePoint> pairs;
  for (int pair = 0; pair < 50; ++pair) {
    pairs.push_back({pair * 20.0, 500});
    pairs.push_back({pair * 20.0 + 3, 500});
  }
  EXPECT_DOUBLE_EQ(typical_neighbour_distance(pairs, range, range, 1, 100), 3);
  // Points outside the ranges do not count; one point alone has no neighbour.
  const std::vector<PlanePoint> outside = {{500, 500}, {5000, 500}, {500, -1}};
  EXPECT_EQ(typical_neighbour_distance(outside, range, range, 1, 100), 0);
  // Ranges too wide for a grid of the shortest cells.
  EXPECT_EQ(typical_neighbour_distance(grid, {-1e308, 1e308}, range, 1, 100), 0);
  EXPECT_EQ(typical_neighbour_distance(grid, range, range, 0.001, 100), 0);
}

TEST(VectorScaleTest, TheReferenceVectorIsRoundNearTheTypicalLengthAndFits) {
  EXPECT_DOUBLE_EQ(reference_vector_length(0.0037, 2000, 300), 0.005);
  EXPECT_DOUBLE_EQ(reference_vector_length(0.0012, 5000, 300), 0.001);
  // At a scale that would draw it over a quarter of the side, it gets shorter.
  EXPECT_DOUBLE_EQ(reference_vector_length(0.004, 20000, 300), 0.002);
  EXPECT_DOUBLE_EQ(reference_vector_length(0.004, 100000, 300), 0.0005);
  EXPECT_DOUBLE_EQ(reference_vector_length(0.004, -20000, 300), 0.002);  // a negative scale draws it reversed
  EXPECT_EQ(reference_vector_length(0, 2000, 300), 0);
  EXPECT_EQ(reference_vector_length(0.004, 0, 300), 0);
  EXPECT_EQ(reference_vector_length(1e308, 20, 1e308 - -1e308), 0);  // the side is infinite
}

// The neighbour distance as its definition reads: the points inside the ranges in the order
// of their cells (and in the cells in their own order), the nearest neighbour of each sampled
// one found among all of them.
double neighbour_distance_by_definition(const std::vector<PlanePoint>& points, PlotRange range, double shortest,
                                        double longest) {
  const auto cells = static_cast<std::size_t>(std::ceil((range.high - range.low) / shortest)) + 1;
  const auto cell_along = [&](double at) {
    return std::min(static_cast<std::size_t>((at - range.low) / shortest), cells - 1);
  };
  std::vector<PlanePoint> inside;
  for (const PlanePoint& p : points)
    if (p.x >= range.low && p.x <= range.high && p.y >= range.low && p.y <= range.high) inside.push_back(p);
  std::stable_sort(inside.begin(), inside.end(), [&](const PlanePoint& a, const PlanePoint& b) {
    return cell_along(a.x) + cell_along(a.y) * cells < cell_along(b.x) + cell_along(b.y) * cells;
  });
  const std::size_t samples = std::min<std::size_t>(inside.size(), 1001);
  std::vector<double> distances;
  for (std::size_t sample = 0; sample < samples; ++sample) {
    const std::size_t at = sample * inside.size() / samples;
    double nearest = HUGE_VAL;
    for (std::size_t other = 0; other < inside.size(); ++other)
      if (other != at && std::fabs(inside[other].x - inside[at].x) <= longest)
        nearest = std::min(nearest, std::hypot(inside[other].x - inside[at].x, inside[other].y - inside[at].y));
    distances.push_back(nearest <= shortest ? shortest : std::min(nearest, longest));
  }
  std::sort(distances.begin(), distances.end());
  return distances[samples / 2];
}

TEST(VectorScaleTest, TheNeighbourDistanceOfManyPointsIsTheSameAsByItsDefinition) {
  // A triangular lattice a little wider than the cells, shaken a little, its points in no
  // order and half of them outside the ranges: many more points than cells, so that they are
  // sorted into cells in parts (on several cores) that share most cells; their nearest
  // neighbours on both sides of the shortest distance, so that the points sampled show in the
  // median.
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> shake(-0.04, 0.04);
  std::vector<PlanePoint> points;
  const double spacing = 1.05;
  for (int row = 0; row * spacing * std::sqrt(0.75) < 260; ++row)
    for (int column = 0; column * spacing < 520; ++column)
      points.push_back(
          {(column + (row % 2) * 0.5) * spacing + shake(random), row * spacing * std::sqrt(0.75) + shake(random)});
  std::shuffle(points.begin(), points.end(), random);
  const PlotRange range{0, 255};
  ASSERT_GT(points.size(), std::size_t{2} << 16);
  const double expected = neighbour_distance_by_definition(points, range, 1, 5);
  EXPECT_GT(expected, 1);
  EXPECT_EQ(typical_neighbour_distance(points, range, range, 1, 5), expected);
}

}  // namespace
}  // namespace plots
