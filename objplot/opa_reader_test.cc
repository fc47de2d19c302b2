#include "objplot/opa_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace plots {
namespace {

// One line for each point: "name x y class", and " | u v w" for class-3 points.
std::string describe(const ObjectPointList& list) {
  std::string text;
  std::string_view names = as_text(list.names);
  std::size_t vector = 0;
  for (const ObjectPoint& point : list.points) {
    const std::size_t end = names.find('\n');
    char numbers[200];
    std::snprintf(numbers, sizeof numbers, " %g %g %d", point.x, point.y, point.point_class);
    text.append(names.substr(0, end)).append(numbers);
    names.remove_prefix(end + 1);
    if (point.point_class == kVectorClass) {
      if (vector == list.corrections.size()) return "more class-3 points than vectors";
      const CorrectionVector& v = list.corrections[vector++];
      std::snprintf(numbers, sizeof numbers, " | %g %g %g", v.u, v.v, v.w);
      text.append(numbers);
    }
    text.append("\n");
  }
  EXPECT_TRUE(names.empty());
  EXPECT_EQ(vector, list.corrections.size());
  return text;
}

struct OpaCase {
  const char* name;
  std::string input;
  std::string expected;    // as describe() writes it
  const char* stopped_at;  // name of the record reading stopped at, or nullptr
};

const std::string kP1 = "P1 100 200 1 2 3 4 1 a 5 6 7 b 0.1 0.2 0.3";
const std::string kP2 = "P2 300 400 0 0 0 0 3 tagA 0 0 0 tagB 0.01 -0.02 0.005";

TEST(OpaReaderTest, ReadsRecords) {
  const OpaCase cases[] = {
      {"one a line", kP1 + "\n" + kP2 + "\nstop-dep\n", "P1 100 200 1\nP2 300 400 3 | 0.01 -0.02 0.005\n", nullptr},
      {"split over lines", "P1\n100\n200 1 2\n3 4 1 a\n5 6 7 b 0.1\n0.2 0.3\n", "P1 100 200 1\n", nullptr},
      {"packed on one line", kP1 + " " + kP2, "P1 100 200 1\nP2 300 400 3 | 0.01 -0.02 0.005\n", nullptr},
      {"no line end at the end", kP1, "P1 100 200 1\n", nullptr},
      {"stop-dep in the middle", kP1 + "\nstop-dep\n" + kP2, "P1 100 200 1\n", nullptr},
      {"stop-dep as a tag", "P1 1 2 0 0 0 0 3 stop-dep 0 0 0 stop-dep 1 2 3", "P1 1 2 3 | 1 2 3\n", nullptr},
      {"stop-dep is case-sensitive", "STOP-DEP 1 2 0 0 0 0 2 a 0 0 0 b 0 0 0", "STOP-DEP 1 2 2\n", nullptr},
      {"a long tag is one word", "P1 1 2 0 0 0 0 3 " + std::string(40, 't') + " 4 5 6 b 7 8 9", "P1 1 2 3 | 7 8 9\n",
       nullptr},
      {"any class is kept", "Q 1 2 0 0 0 0 -7 a 0 0 0 b 1 1 1\nR 1 2 0 0 0 0 +2 a 0 0 0 b 1 1 1", "Q 1 2 -7\nR 1 2 2\n",
       nullptr},
      {"empty", "", "", nullptr},
      {"only stop-dep", "stop-dep P1 1 2", "", nullptr},
      {"only white space", " \n\t\r\n", "", nullptr},
      {"CRLF line ends", "P1 1 2 0 0 0 0 1 a 0 0 0 b 0 0 0\r\nstop-dep\r\n", "P1 1 2 1\n", nullptr},
  };
  for (const OpaCase& c : cases) {
    SCOPED_TRACE(c.name);
    TokenReader input(c.input);
    const OpaReadResult result = read_object_points(input, c.input.size());
    EXPECT_EQ(describe(result.list), c.expected);
    EXPECT_FALSE(result.outcome.stopped_early);
    EXPECT_EQ(result.outcome.read_error, 0);
  }
}

TEST(OpaReaderTest, StopsAtAMalformedOrTruncatedRecord) {
  const OpaCase cases[] = {
      // The class 3.0 leaves .0 as tag A, so every later field comes one token early and the
      // read of b1 meets the word "a".
      {"class written as 3.0", "P1 1 2 0 0 0 0 3.0 a 0 0 0 b 1 2 3\n" + kP2, "P1 1 2 3 | 0 0 0\n", "P1"},
      {"cut short", kP1 + "\nP2 300 400 0", "P1 100 200 1\nP2 300 400 0\n", "P2"},
      // A record whose X or Y was not read stands nowhere: it is left out, and only named.
      {"a lone name at the end", kP1 + "\nP3", "P1 100 200 1\n", "P3"},
      {"only X read", kP1 + "\nP2 300", "P1 100 200 1\n", "P2"},
      {"letters after a number", "P1 12.5abc 2 0 0 0 0 1 a 0 0 0 b 0 0 0\n" + kP2, "", "P1"},
      {"two exponents", "P1 1e2e3 2 0 0 0 0 1 a 0 0 0 b 0 0 0\n", "", "P1"},
      {"letters after Y", "P1 1 2abc 0 0 0 0 1 a 0 0 0 b 0 0 0\n", "P1 1 2 0\n", "P1"},
      {"class out of range", "P1 1 2 0 0 0 0 99999999999 a 0 0 0 b 0 0 0", "P1 1 2 0\n", "P1"},
      {"number out of range", "P1 1e999 2 0 0 0 0 1 a 0 0 0 b 0 0 0", "", "P1"},
      {"a class-3 record cut in its vector", "V 1 2 0 0 0 0 3 a 0 0 0 b 4 5", "V 1 2 3 | 4 5 0\n", "V"},
  };
  for (const OpaCase& c : cases) {
    SCOPED_TRACE(c.name);
    TokenReader input(c.input);
    const OpaReadResult result = read_object_points(input);
    EXPECT_EQ(describe(result.list), c.expected);
    EXPECT_TRUE(result.outcome.stopped_early);
    EXPECT_EQ(result.outcome.stopped_at, c.stopped_at);
  }
}

TEST(OpaReaderTest, NotesTheFirstRecordWhoseNumberLeavesPartOfItsToken) {
  const struct {
    const char* name;
    std::string input;
    const char* partial_at;  // nullptr: every number took its whole token
    std::uint64_t partial_line;
  } cases[] = {
      {"a class written as 3.0", kP1 + "\nP3 1 2 0 0 0 0 3.0 a 0 0 0 b 1 2 3\n" + kP2, "P3", 2},
      {"a skipped field with a unit", "P1 1 2 0 0 5m 0 1 a 0 0 0 b 0 0 0\n" + kP2, "P1", 1},
      {"a letter after the last correction", kP1 + "\n" + kP2 + "x\n" + kP1, "P2", 2},
      {"letters after X", "\n\nP1 12.5abc 2 0 0 0 0 1 a 0 0 0 b 0 0 0\n", "P1", 3},
      {"whole tokens only", kP1 + "\n" + kP2 + "\nstop-dep 1x", nullptr, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TokenReader input(c.input);
    const OpaReadResult result = read_object_points(input);
    EXPECT_EQ(result.outcome.partial_number, c.partial_at != nullptr);
    EXPECT_EQ(result.outcome.partial_number_at, c.partial_at == nullptr ? "" : c.partial_at);
    EXPECT_EQ(result.outcome.partial_number_line, c.partial_line);
  }
}

}  // namespace
}  // namespace plots
