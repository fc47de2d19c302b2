#include "number_format.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace plots {
namespace {

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Splits a double into two halves of at most 26 significant bits each (Veltkamp), so that
// products of a half with a short integer are exact.
void split(double value, double& high, double& low) {
  const double scaled = value * 134217729.0;  // 2^27 + 1
  high = scaled - (scaled - value);
  low = value - high;
}

// Fixed notation from one multiplication, for values whose scaled magnitude lies well inside a
// double's integers. The rounding of the product to a whole number of units is decided on the
// exact product: where it could matter (a fraction of a quarter or more), the product's
// rounding error is recovered exactly (Dekker's two-product, the scale being a short integer),
// so ties are found as ties and broken to even, as the exact routine does. Returns 0 for values
// it leaves to the exact routine.
template <int kPrecision>
std::size_t format_fixed_quickly(char* out, double value) {
  constexpr double kScale = kPowersOfTen[kPrecision];
  const double magnitude = std::fabs(value);
  const double scaled = magnitude * kScale;
  if (!(scaled < 0x1p50)) return 0;  // also infinities and NaN
  std::uint64_t units = static_cast<std::uint64_t>(scaled);
  const double fraction = scaled - static_cast<double>(units);  // exact below 2^52
  if (fraction >= 0.25) {
    double high = 0;
    double low = 0;
    split(magnitude, high, low);
    const double error = low * kScale - (scaled - high * kScale);  // exact product = scaled + error
    const double above_half = fraction - 0.5;                        // exact from a quarter on
    if (above_half > -error || (above_half == -error && (units & 1) != 0)) ++units;
  }

  // The digits, from the last one backwards into a scratch buffer, the point among them.
  char digits[32];
  char* first = digits + sizeof digits;
  std::uint64_t rest = units;
  for (int place = 0; place < kPrecision; ++place) {
    *--first = static_cast<char>('0' + rest % 10);
    rest /= 10;
  }
  if constexpr (kPrecision > 0) *--first = '.';
  while (rest >= 100) {
    const std::size_t pair = 2 * (rest % 100);
    rest /= 100;
    *--first = kDigitPairs[pair + 1];
    *--first = kDigitPairs[pair];
  }
  if (rest >= 10) {
    *--first = kDigitPairs[2 * rest + 1];
    *--first = kDigitPairs[2 * rest];
  } else {
    *--first = static_cast<char>('0' + rest);
  }
  if (std::signbit(value)) *--first = '-';  // also -0.000, as the exact routine writes it
  const auto length = static_cast<std::size_t>(digits + sizeof digits - first);
  std::memcpy(out, first, length);
  return length;
}

std::size_t format_fixed_quickly(char* out, double value, std::int32_t precision) {
  switch (precision) {
    case 0: return format_fixed_quickly<0>(out, value);
    case 1: return format_fixed_quickly<1>(out, value);
    case 2: return format_fixed_quickly<2>(out, value);
    case 3: return format_fixed_quickly<3>(out, value);
    case 4: return format_fixed_quickly<4>(out, value);
    case 5: return format_fixed_quickly<5>(out, value);
    case 6: return format_fixed_quickly<6>(out, value);
    default: return 0;
  }
}

}  // namespace

std::size_t format_number_exactly(char* out, FormattedNumber number) {
  const auto result = std::to_chars(out, out + kMaxNumberChars, number.value, number.format.flags,
                                    std::max(number.format.precision, 0));
  return static_cast<std::size_t>(result.ptr - out);
}

std::size_t format_number(char* out, FormattedNumber number) {
  const NumberFormat& format = number.format;
  std::size_t length = 0;
  if (format.flags == std::chars_format::fixed) length = format_fixed_quickly(out, number.value, format.precision);
  if (length == 0) length = format_number_exactly(out, number);
  const auto width = static_cast<std::size_t>(std::clamp<std::int32_t>(format.width, 0, kMaxNumberChars));
  if (length >= width) return length;
  const std::size_t padding = width - length;
  std::memmove(out + padding, out, length);
  std::memset(out, ' ', padding);
  return width;
}

std::size_t format_number(char* out, GeneralNumber number) {
  const auto result = std::to_chars(out, out + kMaxNumberChars, number.value, std::chars_format::general,
                                    std::max(number.significant_digits, 1));
  return static_cast<std::size_t>(result.ptr - out);
}

}  // namespace plots
