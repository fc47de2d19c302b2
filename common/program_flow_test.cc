#include "common/program_flow.h"

#include <gtest/gtest.h>

#include <string>

#include "common/test_profile.h"

namespace plots {
namespace {

using test_support::kTestProfile;

TEST(ProgramFlowTest, ShowsNamesWithoutTerminalControls) {
  EXPECT_EQ(printable_name("P1"), "P1");
  EXPECT_EQ(printable_name("Punkt_M\xc3\xbcller"), "Punkt_M\xc3\xbcller");  // UTF-8 stays as it is
  EXPECT_EQ(printable_name(std::string("a\0b", 3)), "a\\x00b");
  EXPECT_EQ(printable_name("\x1b]0;title\x07"), "\\x1b]0;title\\x07");
  EXPECT_EQ(printable_name("x\x7f"), "x\\x7f");
}

TEST(ProgramFlowDeathTest, ReportsHowReadingEnded) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ReadOutcome unreadable;
  unreadable.read_error = 21;
  EXPECT_EXIT(report_read_outcome(kTestProfile, unreadable, "dir"), ::testing::ExitedWithCode(1),
              "^testplot: Cannot open test input: dir\n$");

  ReadOutcome stopped;
  stopped.stopped_early = true;
  stopped.stopped_at = "P\x1b";
  EXPECT_EXIT(
      {
        report_read_outcome(kTestProfile, stopped, "pts.opa");
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "^testplot: Reading stopped at malformed or truncated record: P\\\\x1b\n$");
}

TEST(ProgramFlowDeathTest, OpensOnlyWhatCanBeOpened) {
  EXPECT_EXIT(open_input_or_fail(kTestProfile, "/no/such/file"), ::testing::ExitedWithCode(1),
              "^testplot: Cannot open test input: /no/such/file\n$");
  EXPECT_EXIT(open_input_or_fail(kTestProfile, ""), ::testing::ExitedWithCode(1),
              "^testplot: Cannot open test input: \n$");
}

}  // namespace
}  // namespace plots
