#include <gtest/gtest.h>

#include "tests/support/fast_path_check.h"

namespace plots {
namespace {

TEST(FastPathTest, FixedFormattingGivesTheExactDigits) {
  const FastPathReport report = compare_fixed_formatting(1'000'000, 1);
  EXPECT_EQ(report.compared, 1'000'000U);
  EXPECT_EQ(report.mismatches, 0U) << report.first_mismatch;
}

TEST(FastPathTest, RealParsingGivesTheExactValue) {
  const FastPathReport report = compare_real_parsing(1'000'000, 2);
  EXPECT_EQ(report.compared, 1'000'000U);
  EXPECT_EQ(report.mismatches, 0U) << report.first_mismatch;
}

}  // namespace
}  // namespace plots
