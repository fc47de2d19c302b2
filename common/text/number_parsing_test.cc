#include "common/text/number_parsing.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <string>

#include "common/text/plain_number.h"

namespace plots {
namespace {

struct RealCase {
  const char* text;
  NumberStatus status;
  std::size_t length;
  double value;
};

TEST(DecimalTest, ParsesTheLongestDecimalPrefix) {
  const RealCase cases[] = {
      {"12.5", NumberStatus::ok, 4, 12.5},
      {"12.5abc", NumberStatus::ok, 4, 12.5},
      {"+7", NumberStatus::ok, 2, 7.0},
      {"-0.25", NumberStatus::ok, 5, -0.25},
      {".5", NumberStatus::ok, 2, 0.5},
      {"5.", NumberStatus::ok, 2, 5.0},
      {"3.0", NumberStatus::ok, 3, 3.0},
      {"1.2.3", NumberStatus::ok, 3, 1.2},
      {"1e3", NumberStatus::ok, 3, 1000.0},
      {"1E-2x", NumberStatus::ok, 4, 0.01},
      {"2.5e+6", NumberStatus::ok, 6, 2.5e6},
      {"1e", NumberStatus::ok, 1, 1.0},  // an exponent without digits is not part of the number
      {"1e+", NumberStatus::ok, 1, 1.0},
      {"4ex", NumberStatus::ok, 1, 4.0},
      {"0x1p3", NumberStatus::ok, 1, 0.0},   // no hex: the number is the 0
      {"1e-400", NumberStatus::ok, 6, 0.0},  // too small for a double: zero
      {"1000e305", NumberStatus::ok, 8, 1e308},
      {"4.9406564584124654e-324", NumberStatus::ok, 23, 4.9406564584124654e-324},
      {"1e999", NumberStatus::out_of_range, 0, 0.0},
      {"-1e999", NumberStatus::out_of_range, 0, 0.0},
      {"1000e306", NumberStatus::out_of_range, 0, 0.0},
      {"0.0001e313", NumberStatus::out_of_range, 0, 0.0},
      {"1e99999999999999999999999", NumberStatus::out_of_range, 0, 0.0},
      {"0e99999999999999999999999", NumberStatus::ok, 25, 0.0},
      {"1e-99999999999999999999999", NumberStatus::ok, 26, 0.0},
      {"", NumberStatus::no_number, 0, 0.0},
      {"abc", NumberStatus::no_number, 0, 0.0},
      {"-", NumberStatus::no_number, 0, 0.0},
      {"+-5", NumberStatus::no_number, 0, 0.0},
      {".", NumberStatus::no_number, 0, 0.0},
      {".e5", NumberStatus::no_number, 0, 0.0},
      {"inf", NumberStatus::no_number, 0, 0.0},
      {"nan", NumberStatus::no_number, 0, 0.0},
      {"e5", NumberStatus::no_number, 0, 0.0},
  };
  for (const RealCase& c : cases) {
    SCOPED_TRACE(c.text);
    double value = -123.0;
    const NumberParse parsed = parse_real(c.text, value);
    EXPECT_EQ(parsed.status, c.status);
    EXPECT_EQ(parsed.length, c.length);
    // A failed parse leaves the value alone.
    EXPECT_EQ(value, c.status == NumberStatus::ok ? c.value : -123.0);
  }
}

TEST(DecimalTest, KeepsTheSignOfZero) {
  double value = 1.0;
  ASSERT_EQ(parse_real("-0", value).status, NumberStatus::ok);
  EXPECT_TRUE(std::signbit(value));
  ASSERT_EQ(parse_real("-1e-999", value).status, NumberStatus::ok);
  EXPECT_EQ(value, 0.0);
  EXPECT_TRUE(std::signbit(value));
}

TEST(DecimalTest, ReadsVeryLongNumbersCorrectlyRounded) {
  const std::string many_digits = "0." + std::string(5000, '3') + "x";
  double value = 0.0;
  const NumberParse parsed = parse_real(many_digits, value);
  EXPECT_EQ(parsed.status, NumberStatus::ok);
  EXPECT_EQ(parsed.length, many_digits.size() - 1);
  EXPECT_EQ(value, 1.0 / 3.0);
}

struct IntegerCase {
  const char* text;
  NumberStatus status;
  std::size_t length;
  std::int32_t value;
};

// The one-look path takes a plain number with white space around it within sixteen bytes, and
// leaves everything else to the long way (0), which must then say the same.
TEST(PlainNumberTest, TakesOnlyPlainNumbersEndingWithinSixteenBytes) {
  struct Case {
    const char* text;
    std::size_t checked;  // what the look without the value takes
    std::size_t valued;   // and the one with it
  };
  const Case cases[] = {
      {"-13162.887 8338.410", 10, 10},
      {" \t 0.100\n", 8, 8},
      {"+.5 ", 3, 3},
      {"7. ", 2, 2},
      {"123456789.5 ", 11, 0},       // nine digits before the point: valued the long way
      {"1.123456789 ", 11, 0},       // and nine after it
      {"99999999.99999999 ", 0, 0},  // ends past the sixteen bytes
      {"1e5 ", 0, 0},
      {"1.2.3 ", 0, 0},
      {"1-2 ", 0, 0},
      {"- ", 0, 0},
      {". ", 0, 0},
      {"12x ", 0, 0},
      {"                 5 ", 0, 0},  // the number starts past the sixteen bytes
      {"12", 0, 0},                   // no white space after it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string text(c.text);
    text.resize(kPlainNumberWindow + 8, '#');  // readable bytes; no white space in them
    double value = 0;
    EXPECT_EQ(take_plain_number<false>(text.data(), value), c.checked);
    value = -1;
    const std::size_t valued = take_plain_number<true>(text.data(), value);
    EXPECT_EQ(valued, c.valued);
    if (valued == 0) {
      EXPECT_EQ(value, -1);  // untouched
      continue;
    }
    std::size_t start = 0;
    while (c.text[start] == ' ' || c.text[start] == '\t') ++start;
    double expected = 0;
    ASSERT_EQ(parse_real(std::string_view(c.text + start), expected).length, valued - start);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(expected));
  }
}

// A run of plain numbers is skipped up to the first that take_plain_number would not take or
// that does not end, white space after it, within the 32 bytes.
TEST(PlainNumberTest, SkipsARunOfPlainNumbersUpToTheFirstNotTaken) {
  struct Case {
    const char* text;
    int most;
    int skipped;
    std::size_t length;
  };
  const Case cases[] = {
      {"285.9593 0.0056 0.0065 0.0017 3 xyz", 4, 4, 29},
      {"285.9593 0.0056 0.0065 0.0017 3 xyz", 2, 2, 15},
      {" -0.0022 0.0001\t+.5\n7. ", 4, 4, 22},
      {"1.5 1e5 2 ", 3, 1, 3},                          // an exponent: the long way
      {"1.5 1-2 3 ", 3, 1, 3},                          // a sign inside
      {"1.5 1.2.3 ", 2, 1, 3},                          // a second point
      {"- . 5 ", 3, 0, 0},                              // no digit
      {"12345678901234567890123456789 5 ", 2, 2, 31},   // any number of digits when skipped
      {"1.0 1234567890123456789012345678 ", 2, 1, 3},   // the second runs to the last of the 32 bytes
      {"                                5 ", 1, 0, 0},  // starts past them
      {"7", 1, 0, 0},                                   // no white space after it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string text(c.text);
    text.resize(kPlainRunWindow + 8, '#');  // readable bytes; no white space in them
    std::size_t length = 99;
    EXPECT_EQ(skip_plain_numbers(text.data(), c.most, length), c.skipped);
    EXPECT_EQ(length, c.length);
  }
}

TEST(DecimalTest, ParsesSignedIntegers) {
  const IntegerCase cases[] = {
      {"3", NumberStatus::ok, 1, 3},
      {"3.0", NumberStatus::ok, 1, 3},
      {"+2", NumberStatus::ok, 2, 2},
      {"-17x", NumberStatus::ok, 3, -17},
      {"2147483647", NumberStatus::ok, 10, 2147483647},
      {"-2147483648", NumberStatus::ok, 11, -2147483647 - 1},
      {"-999999999 ", NumberStatus::ok, 10, -999999999},  // the most digits added up directly
      {"0000000042", NumberStatus::ok, 10, 42},
      {"000000000000000000007", NumberStatus::ok, 21, 7},
      {"2147483648", NumberStatus::out_of_range, 0, 0},
      {"99999999999", NumberStatus::out_of_range, 0, 0},
      {"", NumberStatus::no_number, 0, 0},
      {"-", NumberStatus::no_number, 0, 0},
      {"+-1", NumberStatus::no_number, 0, 0},
      {".5", NumberStatus::no_number, 0, 0},
      {"a", NumberStatus::no_number, 0, 0},
  };
  for (const IntegerCase& c : cases) {
    SCOPED_TRACE(c.text);
    std::int32_t value = 77;
    const NumberParse parsed = parse_int32(c.text, value);
    EXPECT_EQ(parsed.status, c.status);
    EXPECT_EQ(parsed.length, c.length);
    EXPECT_EQ(value, c.status == NumberStatus::ok ? c.value : 77);
  }
}

}  // namespace
}  // namespace plots
