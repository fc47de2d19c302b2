#include "tests/support/fast_path_check.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>

#include "common/text/number_formatting.h"
#include "common/text/number_parsing.h"

namespace plots {
namespace {

// A value of one of the kinds where a quick path could go wrong, for `decimals` decimals.
double adversarial_value(std::mt19937_64& random, int decimals) {
  const double units = std::pow(10.0, decimals);
  std::uniform_int_distribution<int> kind(0, 9);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::uniform_int_distribution<std::int64_t> integer(-10'000'000'000, 10'000'000'000);
  std::uniform_int_distribution<int> power(-12, 17);
  const double sign = random() % 2 == 0 ? 1.0 : -1.0;
  switch (kind(random)) {
    case 0:  // exact ties: multiples of 1/2^k
      return sign * std::ldexp(static_cast<double>(integer(random) % 100'000'000), -static_cast<int>(random() % 12));
    case 1: {  // next to a tie
      const double tie = (static_cast<double>(integer(random) % 10'000'000) + 0.5) / units;
      return sign * std::nextafter(tie, random() % 2 == 0 ? 0.0 : 1e300);
    }
    case 2:  // short decimals, as survey files hold them
      return static_cast<double>(integer(random)) / std::pow(10.0, static_cast<double>(random() % 7));
    case 3: {  // next to powers of ten
      const double ten = std::pow(10.0, power(random));
      return sign * (random() % 2 == 0 ? std::nextafter(ten, 0.0) : std::nextafter(ten, 1e300));
    }
    case 4:  // large values, where the quick path hands over
      return sign * std::ldexp(1.0 + unit(random), 40 + static_cast<int>(random() % 30));
    case 5:  // subnormals and other tiny values
      return sign * std::ldexp(unit(random), -1074 + static_cast<int>(random() % 1100));
    case 6: return random() % 2 == 0 ? -0.0 : 0.0;
    case 7: {  // any finite bit pattern
      double value = std::bit_cast<double>(random());
      return std::isfinite(value) ? value : 1.0;
    }
    default:  // any magnitude
      return sign * std::pow(10.0, unit(random) * 30.0 - 12.0);
  }
}

// A decimal text of one of the forms the files hold, and of ones they should not.
std::string adversarial_text(std::mt19937_64& random) {
  std::string text;
  const auto digit = [&] { return static_cast<char>('0' + random() % 10); };
  if (random() % 3 == 0) text += random() % 2 == 0 ? '-' : '+';
  const int integer_digits = static_cast<int>(random() % (random() % 4 == 0 ? 25 : 9));
  for (int i = 0; i < integer_digits; ++i) text += (i == 0 && random() % 3 == 0) ? '0' : digit();
  if (random() % 4 != 0) {
    text += '.';
    const int fraction_digits = static_cast<int>(random() % (random() % 4 == 0 ? 30 : 7));
    for (int i = 0; i < fraction_digits; ++i) text += digit();
  }
  if (text.find_first_of("0123456789") == std::string::npos) text += digit();
  if (random() % 4 == 0) {
    text += random() % 2 == 0 ? 'e' : 'E';
    if (random() % 2 == 0) text += random() % 2 == 0 ? '-' : '+';
    const int exponent_digits = 1 + static_cast<int>(random() % 3);
    for (int i = 0; i < exponent_digits; ++i) text += digit();
  }
  return text;
}

// What may follow a number in a buffer: nothing, white space, letters, more digits, and the
// bytes next to the digits' ones ('/' and ':'), so that reads of eight bytes at a time meet
// every kind of neighbour at every offset.
std::string adversarial_tail(std::mt19937_64& random) {
  static constexpr char kBytes[] = " \t\nx.e-+/:0123456789\x80\xff";
  std::string tail(random() % 17, ' ');
  for (char& c : tail) c = kBytes[random() % (sizeof kBytes - 1)];
  if (random() % 8 == 0) tail.push_back('\0');
  return tail;
}

void note_mismatch(FastPathReport& report, const std::string& what) {
  if (report.mismatches++ == 0) report.first_mismatch = what;
}

}  // namespace

FastPathReport compare_fixed_formatting(std::uint64_t count, std::uint64_t seed, const NumberFormat& format) {
  std::mt19937_64 random(seed);
  FastPathReport report;
  char quick[kMaxNumberChars];
  char exact[kMaxNumberChars];
  const auto width = static_cast<std::size_t>(format.width);
  for (; report.compared < count; ++report.compared) {
    const double value = adversarial_value(random, format.precision);
    const std::size_t quick_length = format_number(quick, FormattedNumber{format, value});
    std::size_t exact_length = format_number_exactly(exact, FormattedNumber{format, value});
    const std::string padded =
        std::string(exact_length < width ? width - exact_length : 0, ' ') + std::string(exact, exact_length);
    if (std::string(quick, quick_length) != padded) {
      char shown[64];
      std::snprintf(shown, sizeof shown, "%.17g", value);
      note_mismatch(report,
                    std::string(shown) + ": quick '" + std::string(quick, quick_length) + "', exact '" + padded + "'");
    }
  }
  return report;
}

FastPathReport compare_real_parsing(std::uint64_t count, std::uint64_t seed) {
  std::mt19937_64 random(seed);
  FastPathReport report;
  for (; report.compared < count; ++report.compared) {
    std::string text = adversarial_text(random) + adversarial_tail(random);
    // Half of them run on, as a number in the middle of a buffer does, so that the paths that
    // look at sixteen bytes or more at once meet them too.
    if (random() % 2 == 0) text += adversarial_tail(random) + std::string(24, ' ') + adversarial_tail(random);
    double quick = 0;
    const NumberParse parsed = parse_real(text, quick);
    const std::size_t skip = text.front() == '+' ? 1 : 0;
    double exact = 0;
    const auto result = std::from_chars(text.data() + skip, text.data() + text.size(), exact);
    const bool exact_ok = result.ec == std::errc{};
    const bool agree = exact_ok ? parsed.status == NumberStatus::ok &&
                                      parsed.length == static_cast<std::size_t>(result.ptr - text.data()) &&
                                      std::bit_cast<std::uint64_t>(quick) == std::bit_cast<std::uint64_t>(exact)
                                : parsed.status != NumberStatus::ok || !std::isfinite(quick) || quick == 0.0 ||
                                      std::fabs(quick) < 1e-300;
    // The check without the value must say what the parse says.
    const NumberParse checked = check_real(text);
    const bool check_agrees = checked.status == parsed.status && checked.length == parsed.length;
    if (!agree || !check_agrees) note_mismatch(report, "'" + text + "'");
  }
  return report;
}

}  // namespace plots
