/*
 * Runs the quick formatting and parsing paths over a million values per case and expects no
 * mismatch with the exact results.
 */
#include <gtest/gtest.h>

#include "tests/support/fast_path_check.h"

namespace plots {
namespace {

// The scripts' "%9.3f" and the statistics tables' two decimals.
TEST(FastPathTest, FixedFormattingGivesTheExactDigits) {
  for (const NumberFormat& format : {fixed_9_3, NumberFormat{2, 0, std::chars_format::fixed}}) {
    SCOPED_TRACE(format.precision);
    const FastPathReport report = compare_fixed_formatting(1'000'000, 1, format);
    // Checked as well as the mismatches, since a comparison that covered no values would also
    // report none.
    EXPECT_EQ(report.compared, 1'000'000U);
    EXPECT_EQ(report.mismatches, 0U) << report.first_mismatch;
  }
}

TEST(FastPathTest, RealParsingGivesTheExactValue) {
  const FastPathReport report = compare_real_parsing(1'000'000, 2);
  EXPECT_EQ(report.compared, 1'000'000U);
  EXPECT_EQ(report.mismatches, 0U) << report.first_mismatch;
}

}  // namespace
}  // namespace plots
