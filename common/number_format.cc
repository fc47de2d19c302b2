#include "number_format.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace plots {
namespace {

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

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
// Digits in a positive integer below 10^16.
int count_digits(std::uint64_t value) {
  int digits = 1;
  for (std::uint64_t limit = 10; value >= limit && digits < 16; limit *= 10) ++digits;
  return digits;
}

// Fixed notation from one multiplication, for values whose scaled magnitude lies well inside a
// double's integers, padded with spaces in front to `width`. The rounding of the product to a
// whole number of units is decided on the exact product: where it could matter (a fraction of
// a quarter or more), the product's rounding error is recovered exactly (Dekker's two-product,
// the scale being a short integer), so ties are found as ties and broken to even, as the exact
// routine does. Returns 0 for values it leaves to the exact routine.
template <int kPrecision>
std::size_t format_fixed_quickly(char* out, double value, std::size_t width) {
  constexpr double kScale = kPowersOfTen[kPrecision];
  const double magnitude = std::fabs(value);
  const double scaled = magnitude * kScale;
  if (!(scaled < 0x1p50) || width > 16) return 0;  // also infinities and NaN
  auto units = static_cast<std::int64_t>(scaled);
  const double fraction = scaled - static_cast<double>(units);  // exact below 2^52
  if (fraction >= 0.25) {
    double high = 0;
    double low = 0;
    split(magnitude, high, low);
    const double error = low * kScale - (scaled - high * kScale);  // exact product = scaled + error
    const double above_half = fraction - 0.5;                      // exact from a quarter on
    if (above_half > -error || (above_half == -error && (units & 1) != 0)) ++units;
  }

  auto rest = static_cast<std::uint64_t>(units);
  const bool negative = std::signbit(value);  // also -0.000, as the exact routine writes it
  const int digits = std::max(count_digits(rest), kPrecision + 1);
  const std::size_t length = static_cast<std::size_t>(digits + (kPrecision > 0 ? 1 : 0) + (negative ? 1 : 0));
  const std::size_t padding = length < width ? width - length : 0;
  std::memcpy(out, "                ", 16);  // the padding, and room the digits overwrite
  char* at = out + padding + length;
  for (int place = 0; place < kPrecision; ++place) {
    *--at = static_cast<char>('0' + rest % 10);
    rest /= 10;
  }
  if constexpr (kPrecision > 0) *--at = '.';
  do {
    *--at = static_cast<char>('0' + rest % 10);
    rest /= 10;
  } while (rest != 0);
  if (negative) *--at = '-';
  return padding + length;
}

std::size_t format_fixed_quickly(char* out, double value, std::int32_t precision, std::size_t width) {
  switch (precision) {
    case 0: return format_fixed_quickly<0>(out, value, width);
    case 1: return format_fixed_quickly<1>(out, value, width);
    case 2: return format_fixed_quickly<2>(out, value, width);
    case 3: return format_fixed_quickly<3>(out, value, width);
    case 4: return format_fixed_quickly<4>(out, value, width);
    case 5: return format_fixed_quickly<5>(out, value, width);
    case 6: return format_fixed_quickly<6>(out, value, width);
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
  const auto width = static_cast<std::size_t>(std::clamp<std::int32_t>(format.width, 0, kMaxNumberChars));
  if (format.flags == std::chars_format::fixed) {
    const std::size_t length = format_fixed_quickly(out, number.value, format.precision, width);
    if (length != 0) return length;
  }
  const std::size_t length = format_number_exactly(out, number);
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
