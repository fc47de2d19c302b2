#include "objplot/object_statistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

namespace plots {
namespace {

std::string point_name(std::size_t index) {
  std::string name(1, 'P');
  name.append(std::to_string(index));
  name.append(index % 13, 'x');
  return name;
}

// A list long enough to be cut into several parts of points, corrections and names: classes in
// turn 1, 2, 3, 3, 7, names of varying lengths, and the longest corrections placed in later parts.
ObjectPointList long_list(std::size_t count, std::size_t longest_at, std::size_t largest_w_at) {
  ObjectPointList list;
  for (std::size_t index = 0; index < count; ++index) {
    const std::int32_t classes[] = {1, 2, 3, 3, 7};
    const std::int32_t point_class = classes[index % 5];
    std::string name = point_name(index);
    CorrectionVector vector{0.001 * static_cast<double>(index % 7), -0.002, 0.0005 * static_cast<double>(index % 3)};
    if (index == longest_at) vector.u = 0.5;
    if (index == largest_w_at) vector.w = -0.25;
    append_record(list, name, ObjectPoint{static_cast<double>(index), 0, point_class}, vector);
  }
  return list;
}

TEST(ObjectStatisticsTest, PartsTakenTogetherGiveTheStatisticsOfTheWholeList) {
  const std::size_t count = 400000;  // 160 000 corrections, about 3.3 MB of names
  const std::size_t longest_at = 312347;
  const std::size_t largest_w_at = 250003;
  ASSERT_EQ(longest_at % 5, 2U);  // both of class 3
  ASSERT_EQ(largest_w_at % 5, 3U);
  const ObjectPointList list = long_list(count, longest_at, largest_w_at);
  const ObjectStatistics statistics = compute_object_statistics(list);

  EXPECT_EQ(statistics.points[0], count / 5);
  EXPECT_EQ(statistics.points[1], count / 5);
  EXPECT_EQ(statistics.points[2], 2 * count / 5);
  EXPECT_EQ(statistics.points[3], count / 5);
  EXPECT_EQ(statistics.all_points, count);
  EXPECT_EQ(statistics.longest_horizontal_point, point_name(longest_at));
  EXPECT_EQ(statistics.largest_w_point, point_name(largest_w_at));
  EXPECT_DOUBLE_EQ(static_cast<double>(statistics.longest_horizontal.length()), std::hypot(0.5, 0.002));
  EXPECT_DOUBLE_EQ(static_cast<double>(statistics.largest_w.length()), 0.25);

  // The sums of one plain pass, in metres.
  double u = 0, v = 0, w = 0;
  for (const CorrectionVector& correction : list.corrections) {
    u += correction.u * correction.u;
    v += correction.v * correction.v;
    w += correction.w * correction.w;
  }
  // Summed in another order, so alike to rounding.
  const auto corrections = static_cast<double>(list.corrections.size());
  for (const auto& [gathered, sum] :
       {std::pair{statistics.u.value(), u}, std::pair{statistics.v.value(), v}, std::pair{statistics.w.value(), w}})
    EXPECT_NEAR(gathered, std::sqrt(sum / corrections), 1e-10 * std::sqrt(sum / corrections));
}

TEST(ObjectStatisticsTest, TheFirstOfEqualLongestIsNamed) {
  ObjectPointList list;
  append_record(list, "A", ObjectPoint{0, 0, 1}, {});
  append_record(list, "B", ObjectPoint{0, 0, 3}, CorrectionVector{0.003, 0.004, 0.001});
  append_record(list, "C", ObjectPoint{0, 0, 3}, CorrectionVector{-0.004, 0.003, -0.001});
  const ObjectStatistics statistics = compute_object_statistics(list);
  EXPECT_EQ(statistics.longest_horizontal_point, "B");
  EXPECT_EQ(statistics.largest_w_point, "B");
  EXPECT_EQ(millimetres_text(statistics.longest_horizontal.length()), "5.00");
}

}  // namespace
}  // namespace plots
