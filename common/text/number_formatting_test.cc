#include "common/text/number_formatting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iomanip>
#include <limits>
#include <random>
#include <sstream>
#include <string>

namespace plots {
namespace {

std::string fixed(double value) {
  char text[kMaxNumberChars];
  return {text, format_number(text, FormattedNumber{fixed_9_3, value})};
}

std::string general(double value, int digits = 6) {
  char text[kMaxNumberChars];
  return {text, format_number(text, GeneralNumber{value, digits})};
}

// What a C++ stream writes for the value with the same settings.
std::string stream_fixed(double value) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << std::setw(9) << std::fixed << std::setprecision(3) << value;
  return out.str();
}

std::string stream_general(double value, int digits = 6) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << std::setprecision(digits) << value;
  return out.str();
}

TEST(NumberFormatTest, Fixed93) {
  const struct {
    double value;
    const char* expected;
  } cases[] = {
      {2.5, "    2.500"},
      {-0.4, "   -0.400"},
      {0.0, "    0.000"},
      {-0.0, "   -0.000"},
      {-0.0004, "   -0.000"},
      {1234.5678, " 1234.568"},
      {0.0625, "    0.062"},  // an exact tie rounds to even
      {0.1875, "    0.188"},
      {2.0005, "    2.001"},  // stored a little above the tie
      {1.0005, "    1.000"},  // stored a little below it
      {1e-4 * 20, "    0.002"},
      {1e7, "10000000.000"},  // longer than the width: written whole
      {-5e6 - 0.0005, "-5000000.001"},
      {3500123.4567, "3500123.457"},
      {-12345.678, "-12345.678"},  // five digits before the point and a sign: ten places
      {-1234.5, "-1234.500"},
      {99999.999, "99999.999"},
      {99999.9996, "100000.000"},  // rounds up into six digits
      {-99999.9996, "-100000.000"},
      {123456.789, "123456.789"},
      {-0.001, "   -0.001"},
      {1e12 + 0.25, "1000000000000.250"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(fixed(c.value), c.expected);
  }
  EXPECT_EQ(fixed(1e308).size(), 309U + 4U);
}

TEST(NumberFormatTest, General) {
  const struct {
    double value;
    int digits;
    const char* expected;
  } cases[] = {
      {1.0, 6, "1"},
      {static_cast<double>(0.2F), 6, "0.2"},
      {static_cast<double>(0.5F), 6, "0.5"},
      {-2.0, 6, "-2"},
      {-0.0, 6, "-0"},
      {80.0, 6, "80"},
      {2.5e6, 6, "2.5e+06"},
      {3.5001234e6, 6, "3.50012e+06"},
      {999999.4, 6, "999999"},
      {999999.5, 6, "1e+06"},
      {0.0001, 6, "0.0001"},
      {0.00001, 6, "1e-05"},
      {3.5001234e6, 12, "3500123.4"},
      {5123456.789, 12, "5123456.789"},
      {1e12, 12, "1e+12"},
      {123456789012.4, 12, "123456789012"},
      {0.1 + 0.2, 12, "0.3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(general(c.value, c.digits), c.expected);
  }
}

// The formatting must give the digits a C++ stream gives, on every kind of value.
TEST(NumberFormatTest, MatchesStreamFormatting) {
  std::mt19937_64 random(20261222);
  std::uniform_real_distribution<double> magnitude(-12.0, 12.0);
  std::uniform_int_distribution<std::uint64_t> bits;
  for (int i = 0; i < 200000; ++i) {
    double value = std::pow(10.0, magnitude(random)) * (i % 2 == 0 ? 1.0 : -1.0);
    if (i % 5 == 0) value = std::round(value * 1e4) / 1e4;                               // short decimals, near-ties
    if (i % 7 == 0) value = std::ldexp(static_cast<double>(bits(random) % 100000), -4);  // exact ties
    if (i % 11 == 0) {                                                                   // any finite bit pattern
      const std::uint64_t pattern = bits(random);
      std::memcpy(&value, &pattern, sizeof value);
      if (!std::isfinite(value)) continue;
    }
    ASSERT_EQ(fixed(value), stream_fixed(value)) << value;
    ASSERT_EQ(general(value), stream_general(value)) << value;
    ASSERT_EQ(general(value, 12), stream_general(value, 12)) << value;
    const float narrowed = static_cast<float>(value);
    if (std::isfinite(narrowed)) {
      ASSERT_EQ(general(narrowed), stream_general(narrowed)) << narrowed;
    }
  }
  for (const double value : {std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max(),
                             -std::numeric_limits<double>::max(), 0.0005, 0.0015, 1e15 + 0.5, 9.9995}) {
    EXPECT_EQ(fixed(value), stream_fixed(value)) << value;
    EXPECT_EQ(general(value), stream_general(value)) << value;
  }
}

// Around every count of digits, where the quick path changes how many it writes and where it
// pads, and on both sides of its change of method at 10^8 units.
TEST(NumberFormatTest, Fixed93AtEveryCountOfDigits) {
  for (int digits = 0; digits <= 16; ++digits) {
    const auto power = static_cast<std::int64_t>(std::pow(10.0, digits));
    for (std::int64_t units = std::max<std::int64_t>(power - 1500, 0); units <= power + 1500; ++units) {
      for (const double value : {static_cast<double>(units) / 1000.0, -static_cast<double>(units) / 1000.0}) {
        ASSERT_EQ(fixed(value), stream_fixed(value)) << units;
      }
    }
  }
}

TEST(NumberFormattingTest, ShortestGeneralTextReadsBack) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {20, "20"},         {5e-6, "5e-06"},
      {0.0005, "0.0005"}, {2.5, "2.5"},
      {5e-320, "5e-320"}, {1e300, "1e+300"},
      {1e12, "1e+12"},    {123456789012, "123456789012"},
      {-0.002, "-0.002"}, {0.1 + 0.2, "0.30000000000000004"},
      {0, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(shortest_general_text(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace plots
