#include "common/analysis/statistics.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace plots {
namespace {

double rms_of(std::initializer_list<double> values) {
  RootMeanSquare rms;
  for (const double value : values) rms.add(value);
  return rms.value();
}

TEST(StatisticsTest, RootMeanSquareOfAnySizeOfValue) {
  EXPECT_EQ(rms_of({}), 0);
  EXPECT_EQ(rms_of({0, 0, -0.0}), 0);
  EXPECT_DOUBLE_EQ(rms_of({3, -4}), std::sqrt(12.5));
  EXPECT_DOUBLE_EQ(rms_of({1, 2, 3, 4, 5}), std::sqrt(11.0));
  EXPECT_DOUBLE_EQ(rms_of({0, 0, 0, 6}), 3);
  // Squares that a double cannot hold: 1e200 squared overflows, 1e-200 squared underflows.
  EXPECT_DOUBLE_EQ(rms_of({3e200, -4e200}), std::sqrt(12.5) * 1e200);
  EXPECT_DOUBLE_EQ(rms_of({3e-200, 4e-200}), std::sqrt(12.5) * 1e-200);
  EXPECT_DOUBLE_EQ(rms_of({DBL_MAX, DBL_MAX}), DBL_MAX);
  EXPECT_DOUBLE_EQ(rms_of({1e-300, 1e300}), 1e300 / std::sqrt(2.0));
  EXPECT_DOUBLE_EQ(rms_of({4.9e-324, 4.9e-324}), 4.9e-324);  // the smallest double there is
  RootMeanSquare x;                                          // of the vectors (3, 4) and (0, 0): lengths 5 and 0
  RootMeanSquare y;
  x.add(3);
  y.add(4);
  x.add(0);
  y.add(0);
  EXPECT_DOUBLE_EQ(static_cast<double>(root_mean_square_length(x, y)), std::sqrt(12.5));
  // Components near the largest double: the RMS length is beyond it, and still finite.
  RootMeanSquare huge_x;
  RootMeanSquare huge_y;
  huge_x.add(1.5e308);
  huge_y.add(1.5e308);
  EXPECT_TRUE(std::isfinite(root_mean_square_length(huge_x, huge_y)));
  EXPECT_EQ(fixed_text(root_mean_square_length(huge_x, huge_y), 2), "2.12e+308");
  // Merged sums are those of all the values, whatever their scales.
  RootMeanSquare small;
  RootMeanSquare large;
  small.add(3e-200);
  large.add(4e200);
  large.add(0);
  RootMeanSquare merged = small;
  merged.merge(large);
  EXPECT_DOUBLE_EQ(merged.value(), 4e200 / std::sqrt(3.0));
  EXPECT_EQ(merged.count(), 3U);
  large.merge(small);
  EXPECT_DOUBLE_EQ(large.value(), 4e200 / std::sqrt(3.0));
  RootMeanSquare empty;
  empty.merge(RootMeanSquare{});
  EXPECT_EQ(empty.value(), 0);
  RootMeanSquare counted;
  counted.add(1);
  counted.add(0);
  EXPECT_EQ(counted.count(), 2U);
}

TEST(StatisticsTest, FindsTheLongestVectorAndItsPlace) {
  LongestVector none;
  EXPECT_FALSE(none.any());
  const struct {
    std::vector<std::pair<double, double>> vectors;
    double length;
    std::size_t index;
  } cases[] = {
      {{{1, 1}, {3, 4}, {-4, 3}, {0, -2}}, 5, 1},  // the first of equal lengths
      {{{0, 0}, {0, -0.0}}, 0, 0},
      {{{1e-200, 0}, {3e-200, 4e-200}, {0, 2e-200}}, 5e-200, 1},
      {{{1, 2}, {3e200, 4e200}, {1e300, 0}}, 1e300, 2},
      {{{3e200, 4e200}, {4e200, 3e200}, {1, 1}}, 5e200, 0},
      {{{2e-300, 0}, {1, 0}}, 1, 1},
      // A square that can be formed against a length that cannot: the lengths decide.
      {{{0x1.00001p500, 0}, {0x1p500, 0x1p500}}, 0x1p500 * std::sqrt(2.0), 1},
      {{{0x1p500, 0x1p500}, {0x1.00001p500, 0}}, 0x1p500 * std::sqrt(2.0), 0},
      {{{std::nan(""), 0}, {1, 0}, {0, std::nan("")}}, 1, 1},  // not a number is no length
  };
  for (const auto& c : cases) {
    LongestVector longest;
    for (std::size_t i = 0; i < c.vectors.size(); ++i) longest.consider(c.vectors[i].first, c.vectors[i].second, i);
    EXPECT_TRUE(longest.any());
    EXPECT_DOUBLE_EQ(static_cast<double>(longest.length()), c.length);
    EXPECT_EQ(longest.index(), c.index);
    // Cut anywhere, the longest of the two parts merged is the longest of the whole.
    for (std::size_t cut = 0; cut <= c.vectors.size(); ++cut) {
      LongestVector before;
      LongestVector after;
      for (std::size_t i = 0; i < c.vectors.size(); ++i) {
        if (i < cut)
          before.consider(c.vectors[i].first, c.vectors[i].second, i);
        else
          after.consider(c.vectors[i].first, c.vectors[i].second, i - cut);
      }
      before.merge(after, cut);
      EXPECT_EQ(before.index(), c.index) << "cut at " << cut;
      EXPECT_DOUBLE_EQ(static_cast<double>(before.length()), c.length) << "cut at " << cut;
    }
  }
}

TEST(StatisticsTest, TablesAlignTheirColumns) {
  EXPECT_EQ(fixed_text(1.005, 2), "1.00");  // 1.005 is a little below it, as written
  EXPECT_EQ(fixed_text(2.5, 0), "2");
  EXPECT_EQ(fixed_text(-0.004, 2), "-0.00");
  // From 1e15 on in exponent form, not in hundreds of digits.
  EXPECT_EQ(fixed_text(999999999999999.0, 2), "999999999999999.00");
  EXPECT_EQ(fixed_text(1e15, 2), "1.00e+15");
  EXPECT_EQ(fixed_text(-2.5e300, 2), "-2.50e+300");
  EXPECT_EQ(fixed_text(1e306L * 1000, 2), "1.00e+309");  // metres as millimetres, past the largest double
  TextTable table{{false, true, false},
                  {{"image", "RMS (um)", "point"}, {"a", "1.25", "p1"}, {"M\xc3\xbcller", "12.50", ""}}};
  EXPECT_EQ(table.render(),
            "image   RMS (um)  point\n"
            "a           1.25  p1\n"
            "M\xc3\xbcller     12.50\n");
}

}  // namespace
}  // namespace plots
