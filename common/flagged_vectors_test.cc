#include "common/flagged_vectors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace plots {
namespace {

TEST(FlaggedVectorsTest, FlagsTheLongestAndThoseOverTheThresholdLongestFirst) {
  const std::vector<double> lengths = {3, 9, NAN, 1, 9, HUGE_VAL, 4, 0};
  const struct {
    const char* name;
    std::size_t worst;
    double threshold;
    std::vector<std::size_t> flagged;
  } cases[] = {
      {"none asked", 0, 0, {}},
      // An infinite length is the longest; equal lengths in the order given; no number never.
      {"the worst three", 3, 0, {5, 1, 4}},
      {"more than there are", 100, 0, {5, 1, 4, 6, 0, 3, 7}},
      {"over a threshold", 0, 3.5, {5, 1, 4, 6}},
      {"a length equal to the threshold is not over it", 0, 4, {5, 1, 4}},
      {"either: the worst reach further", 5, 8, {5, 1, 4, 6, 0}},
      {"either: the threshold reaches further", 1, 2, {5, 1, 4, 6, 0}},
      {"a threshold above all", 0, 1e300, {5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(flagged_vectors(lengths, c.worst, c.threshold), c.flagged);
  }
  EXPECT_TRUE(flagged_vectors({}, 5, 1).empty());
}

TEST(FlaggedVectorsTest, TheKeySaysWhatIsFlagged) {
  PlotOptions options;
  options.worst = 5;
  EXPECT_EQ(flagged_title(options, "mm"), "flagged: the 5 longest");
  options.threshold = 2.5;
  EXPECT_EQ(flagged_title(options, "um"), "flagged: the 5 longest or longer than 2.5 um");
  options.worst = 0;
  options.around_name = "P1";
  EXPECT_EQ(flagged_title(options, "mm"), "flagged: longer than 2.5 mm, the centre point");
  options.threshold = 0;
  EXPECT_EQ(flagged_title(options, "mm"), "flagged: the centre point");
}

}  // namespace
}  // namespace plots
