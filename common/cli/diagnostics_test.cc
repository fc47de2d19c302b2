/*
 * Pins the exact text and exit status of the command line diagnostics. The first test calls
 * shown_argument directly and compares strings; the others are death tests, which run a statement
 * in a child process and match its standard error and exit status. Their patterns run from ^ to $,
 * so an extra or a missing line fails as well. Where the function under test is meant to return,
 * the statement itself ends the child with status 0, so a status of 1 shows that the function
 * ended the process.
 */
#include "common/cli/diagnostics.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "tests/support/test_profile.h"

namespace plots {
namespace {

using test_support::kTestProfile;
using ::testing::ExitedWithCode;

TEST(DiagnosticsTest, ShowsArgumentsWithoutTerminalControls) {
  // A control byte is shown in four bytes, and a C1 control in UTF-8 in eight. After 196 letters
  // such a control would end at 204, so it is dropped whole, though its first escape alone would
  // end at 200.
  const struct {
    std::string argument;
    std::string shown;
  } cases[] = {
      {"P1", "P1"},
      {"Punkt_M\xc3\xbcller", "Punkt_M\xc3\xbcller"},  // UTF-8 stays as it is
      {std::string("a\0b", 3), "a\\x00b"},
      {"a\nb.opa", "a\\x0ab.opa"},
      {"-x\x1b[2J", "-x\\x1b[2J"},
      {"\x1b]0;title\x07", "\\x1b]0;title\\x07"},
      {"x\x7f", "x\\x7f"},
      // C1 controls: U+009B (CSI) in UTF-8, and the lone bytes no character holds.
      {"a\xc2\x9b"
       "2Jb",
       "a\\xc2\\x9b"
       "2Jb"},
      {"\xc2\x80\xc2\x9f\xc2\xa0", "\\xc2\\x80\\xc2\\x9f\xc2\xa0"},
      {"a\x9b"
       "2J\x85",
       "a\\x9b"
       "2J\\x85"},
      {"Stra\xc3\x9f"
       "e \xe2\x82\xac",
       "Stra\xc3\x9f"
       "e \xe2\x82\xac"},                        // continuation bytes of characters stay
      {"caf\xe9 \xff\xa0", "caf\xe9 \xff\xa0"},  // other bytes outside UTF-8 are no controls
      {"\xe2\x82"
       "x",
       "\xe2\\x82"
       "x"},  // a character cut short: its bytes stand alone
      {std::string(196, 'n') + "\xc2\x9b", std::string(196, 'n') + "..."},
      {std::string(200, 'n'), std::string(200, 'n')},
      {std::string(201, 'n'), std::string(200, 'n') + "..."},
      // Cut after 200 bytes of what is shown, never inside an escape or a UTF-8 character.
      {std::string(50'000'000, '\0'),
       [] {
         // A NUL is shown in four bytes, so 50 escapes fill the 200 exactly.
         std::string shown;
         for (int i = 0; i < 50; ++i) shown += "\\x00";
         return shown + "...";
       }()},
      {std::string(198, 'n') + "\x01", std::string(198, 'n') + "..."},
      {std::string(199, 'n') + "\xc3\xbc" + "x", std::string(199, 'n') + "..."},
      {std::string(198, 'n') + "\xe2\x82\xac" + "x", std::string(198, 'n') + "..."},
      {std::string(198, 'n') + "\xc3\xbc" + "x", std::string(198, 'n') + "\xc3\xbc..."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(shown_argument(c.argument), c.shown);
  }
}

TEST(DiagnosticsDeathTest, EveryLineShowsItsArgumentSafely) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Four backslashes in the source are two in the pattern, which match the single one shown.
  EXPECT_EXIT(fail_with(kTestProfile, "Illegal option:", "-x\x1b[2J"), ExitedWithCode(1),
              "^testplot: Illegal option: -x\\\\x1b\\[2J\n$");
  EXPECT_EXIT(
      {
        warn_with(kTestProfile, "Note:", "a\nb", " (line 7)");
        std::exit(0);
      },
      ExitedWithCode(0), "^testplot: Note: a\\\\x0ab \\(line 7\\)\n$");
}

TEST(DiagnosticsDeathTest, ReportsHowReadingEnded) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ReadOutcome unreadable;
  unreadable.read_error = 21;
  // A read error ends the process even with strict off.
  EXPECT_EXIT(report_read_outcome(kTestProfile, unreadable, "dir", false), ExitedWithCode(1),
              "^testplot: Cannot open test input: dir\n$");

  ReadOutcome stopped;
  stopped.stopped_early = true;
  stopped.stopped_at = "P\x1b";
  stopped.stopped_line = 12;
  const char* warning = "^testplot: Reading stopped at malformed or truncated record: P\\\\x1b \\(line 12\\)\n$";
  EXPECT_EXIT(
      {
        report_read_outcome(kTestProfile, stopped, "pts.opa", false);
        std::exit(0);
      },
      ExitedWithCode(0), warning);
  // With strict the same line is the diagnostic of a fault.
  EXPECT_EXIT(
      {
        report_read_outcome(kTestProfile, stopped, "pts.opa", true);
        std::exit(0);
      },
      ExitedWithCode(1), warning);
  // An outcome with neither an error nor an early stop prints nothing, even with strict.
  EXPECT_EXIT(
      {
        report_read_outcome(kTestProfile, ReadOutcome{}, "pts.opa", true);
        std::exit(0);
      },
      ExitedWithCode(0), "^$");
}

// The thread is never joined, as report_out_of_memory is not meant to return: if the call on this
// thread did, the destructor of the joinable thread would call std::terminate, and the status
// would not be 1.
TEST(DiagnosticsDeathTest, RunningOutOfMemoryOnTwoThreadsIsReportedOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        fail_cleanly_when_out_of_memory(kTestProfile, "big\n.opa");
        std::thread other(report_out_of_memory);
        report_out_of_memory();
      },
      ExitedWithCode(1), "^testplot: Out of memory reading: big\\\\x0a.opa\n$");
}

}  // namespace
}  // namespace plots
