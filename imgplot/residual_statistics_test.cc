#include "imgplot/residual_statistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/text/token_reader.h"

namespace plots {
namespace {

// Two images worked out by hand: a (3, 4) and (0, 0); b (-6, 8). RMS vx of a is sqrt(9 / 2),
// of all sqrt(45 / 3); RMS |v| of all sqrt((25 + 0 + 100) / 3).
TEST(ResidualStatisticsTest, TablesTheImagesOfTheFile) {
  const std::string input = "a 100 100 p1 1 1 3 4 p2 2 2 0 0 stop-dep b 100 100 q 5 5 -6 8 stop-dep c 10 10 stop-dep";
  TokenReader reader(input);
  const ResidualReadResult read = read_residuals(reader, 0, {.point_names = true});
  const ResidualStatistics statistics = compute_residual_statistics(read.file);
  ASSERT_EQ(statistics.images.size(), 3U);
  EXPECT_EQ(statistics.images[0].longest_point, "p1");
  EXPECT_EQ(statistics.images[0].longest.index(), 0U);
  EXPECT_EQ(statistics.images[1].longest.index(), 2U);  // its place in the file's list
  EXPECT_EQ(statistics.all.longest_point, "q");
  EXPECT_DOUBLE_EQ(statistics.all.vx.value(), std::sqrt(15.0));
  EXPECT_EQ(residual_statistics_table(statistics, read.file, "x.res"),
            "imgplot statistics of x.res\n"
            "image  points  RMS vx (um)  RMS vy (um)  RMS |v| (um)  largest |v| (um)  point\n"
            "a           2         2.12         2.83          3.54              5.00  p1\n"
            "b           1         6.00         8.00         10.00             10.00  q\n"
            "c           0            -            -             -                 -\n"
            "all         3         3.87         5.16          6.45             10.00  q in b\n");
}

// Names repeat from one image to the next, so the total names the image too; the first of
// equal lengths is the largest.
TEST(ResidualStatisticsTest, TheLargestOfAllIsTheFirstOfEqualLengths) {
  const std::string input = "a 1 1 p 0 0 0 -5 stop-dep b 1 1 p 0 0 5 0 stop-dep";
  TokenReader reader(input);
  const ResidualReadResult read = read_residuals(reader, 0, {.point_names = true});
  const ResidualStatistics statistics = compute_residual_statistics(read.file);
  EXPECT_EQ(statistics.all.longest.index(), 0U);
  const std::string table = residual_statistics_table(statistics, read.file, "x.res");
  EXPECT_NE(table.find("\nall         2         3.54         3.54          5.00              5.00  p in a\n"),
            std::string::npos)
      << table;
}

}  // namespace
}  // namespace plots
