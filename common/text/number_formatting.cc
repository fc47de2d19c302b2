#include "number_formatting.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

namespace plots {
namespace {

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// ".000" to ".999": the point and three decimals of every number of thousandths.
constexpr auto kPointAndThousandths = [] {
  std::array<std::array<char, 4>, 1000> texts{};
  for (std::size_t i = 0; i < 1000; ++i)
    texts[i] = {'.', static_cast<char>('0' + i / 100), static_cast<char>('0' + i / 10 % 10),
                static_cast<char>('0' + i % 10)};
  return texts;
}();

// "000" to "999", a spare fourth byte after each.
constexpr auto kThreeDigits = [] {
  std::array<std::array<char, 4>, 1000> texts{};
  for (std::size_t i = 0; i < 1000; ++i)
    texts[i] = {static_cast<char>('0' + i / 100), static_cast<char>('0' + i / 10 % 10), static_cast<char>('0' + i % 10),
                0};
  return texts;
}();

// "0" to "999" without zeros in front, the count of their digits in the fourth byte.
constexpr auto kUpToThreeDigits = [] {
  std::array<std::array<char, 4>, 1000> texts{};
  for (std::size_t i = 0; i < 1000; ++i) {
    std::size_t at = 0;
    if (i >= 100) texts[i][at++] = static_cast<char>('0' + i / 100);
    if (i >= 10) texts[i][at++] = static_cast<char>('0' + i / 10 % 10);
    texts[i][at++] = static_cast<char>('0' + i % 10);
    texts[i][3] = static_cast<char>(at);
  }
  return texts;
}();

// 1 to 99 in two places, unsigned and with a minus sign: " 7" and "-7", "42" and "42" (a
// negative number of two digits has its sign in a place of its own before them).
constexpr auto kSignedPairs = [] {
  std::array<std::array<std::array<char, 2>, 100>, 2> texts{};
  for (std::size_t sign = 0; sign < 2; ++sign) {
    for (std::size_t i = 0; i < 100; ++i) {
      const char ones = static_cast<char>('0' + i % 10);
      texts[sign][i] = i >= 10 ? std::array<char, 2>{static_cast<char>('0' + i / 10), ones}
                               : std::array<char, 2>{sign == 1 ? '-' : ' ', ones};
    }
  }
  return texts;
}();

constexpr std::uint64_t kPowersOfTen[] = {1,
                                          10,
                                          100,
                                          1000,
                                          10000,
                                          100000,
                                          1000000,
                                          10000000,
                                          100000000,
                                          1000000000,
                                          10000000000,
                                          100000000000,
                                          1000000000000,
                                          10000000000000,
                                          100000000000000,
                                          1000000000000000,
                                          10000000000000000,
                                          100000000000000000,
                                          1000000000000000000,
                                          10000000000000000000U};

// The decimal digits of value (1 for 0), from its binary length: 1233 / 4096 is just above
// log10(2), and one comparison corrects the guess.
std::size_t decimal_digits(std::uint64_t value) {
  value |= 1;
  const auto guess = static_cast<std::size_t>((static_cast<unsigned>(std::bit_width(value)) * 1233U) >> 12);
  return guess + (value >= kPowersOfTen[guess] ? 1U : 0U);
}

// Splits a double into two halves of at most 26 significant bits each (Veltkamp), so that
// products of a half with a short integer are exact.
void split(double value, double& high, double& low) {
  const double scaled = value * 134217729.0;  // 2^27 + 1
  high = scaled - (scaled - value);
  low = value - high;
}

// The value times 10^Decimals rounded to a whole number of units, half to even, for values
// whose scaled magnitude lies well inside a double's integers; -1 for values it leaves to the
// exact routine (also infinities and NaN). Where the rounding of the product could go either way,
// it is decided on the exact product: the product's rounding error is recovered exactly (Dekker's
// two-product, the scale being a short integer), so ties are found as ties and broken to even,
// as the exact routine does.
template <int Decimals>
[[gnu::always_inline]] inline std::int64_t rounded_units(double value) {
  static_assert(Decimals == 2 || Decimals == 3);
  constexpr double kScale = Decimals == 3 ? 1000.0 : 100.0;
  const double magnitude = std::fabs(value);
  const double scaled = magnitude * kScale;
  if (!(scaled < 0x1p50)) return -1;  // below 2^50: at most 16 digits
  auto units = static_cast<std::int64_t>(scaled);
  const double fraction = scaled - static_cast<double>(units);  // exact below 2^52
  // The product is off from the exact one by at most half an ulp: only a fraction that close to
  // one half needs the exact product to be rounded right.
  const double above_half = fraction - 0.5;  // exact from a fraction of a quarter on
  if (std::fabs(above_half) > scaled * 0x1p-52) {
    units += static_cast<std::int64_t>(above_half > 0);
  } else {
    double high = 0;
    double low = 0;
    split(magnitude, high, low);
    const double error = low * kScale - (scaled - high * kScale);  // exact product = scaled + error
    units += static_cast<std::int64_t>((above_half > -error) | ((above_half == -error) & ((units & 1) != 0)));
  }
  return units;
}

// Fixed notation with Decimals (2 or 3) decimals from one multiplication (rounded_units), padded
// with spaces in front to `width`. Returns 0 for values it leaves to the exact routine. Writes
// 24 bytes from out, the result first.
template <int Decimals>
[[gnu::always_inline]] inline std::size_t format_fixed_quickly(char* out, double value, std::size_t width) {
  constexpr std::size_t kWindow = 24;  // below 2^50: at most 16 digits, a point and a sign
  const std::int64_t units = rounded_units<Decimals>(value);
  if (units < 0 || width > kWindow) return 0;

  // The digits are counted first, so that each byte is stored once, straight into its place,
  // from the last digit backwards; the spaces in front go first. (A copy out of a buffer just
  // written waits for those small stores to land.)
  constexpr std::uint64_t kUnits = Decimals == 3 ? 1000 : 100;
  auto whole = static_cast<std::uint64_t>(units) / kUnits;
  const auto fraction_digits = static_cast<std::size_t>(static_cast<std::uint64_t>(units) % kUnits);
  const bool negative = std::signbit(value);  // also -0.000, as the exact routine writes it
  const std::size_t digits = decimal_digits(whole);
  const std::size_t unpadded = (negative ? 1 : 0) + digits + 1 + Decimals;
  const std::size_t length = std::max(unpadded, width);
  std::memset(out, ' ', kWindow);  // a fixed size: one or two wide stores
  char* at = out + length;
  if constexpr (Decimals == 3) {
    at -= 4;
    std::memcpy(at, kPointAndThousandths[fraction_digits].data(), 4);
  } else {
    at -= 3;
    at[0] = '.';
    std::memcpy(at + 1, kDigitPairs + 2 * fraction_digits, 2);
  }
  while (whole >= 10000) {
    const std::uint64_t group = whole % 10000;
    whole /= 10000;
    at -= 4;
    std::memcpy(at, kDigitPairs + 2 * (group / 100), 2);
    std::memcpy(at + 2, kDigitPairs + 2 * (group % 100), 2);
  }
  if (whole >= 100) {
    at -= 2;
    std::memcpy(at, kDigitPairs + 2 * (whole % 100), 2);
    whole /= 100;
  }
  if (whole >= 10) {
    at -= 2;
    std::memcpy(at, kDigitPairs + 2 * whole, 2);
  } else {
    *--at = static_cast<char>('0' + whole);
  }
  if (negative) *--at = '-';
  return length;
}

}  // namespace

std::size_t format_number_exactly(char* out, FormattedNumber number) {
  const auto result = std::to_chars(out, out + kMaxNumberChars, number.value, number.format.flags,
                                    std::max(number.format.precision, 0));
  return static_cast<std::size_t>(result.ptr - out);
}

namespace {

// The exact routine's text, padded with spaces in front to width. Kept out of line, so that
// the quick paths that hand over to it need no frame of their own.
[[gnu::noinline]] std::size_t format_number_exactly_padded(char* out, FormattedNumber number, std::size_t width) {
  const std::size_t length = format_number_exactly(out, number);
  if (length >= width) return length;
  const std::size_t padding = width - length;
  std::memmove(out + padding, out, length);
  std::memset(out, ' ', padding);
  return width;
}

}  // namespace

std::size_t format_number(char* out, FormattedNumber number) {
  const NumberFormat& format = number.format;
  const auto width = static_cast<std::size_t>(std::clamp<std::int32_t>(format.width, 0, kMaxNumberChars));
  // Nearly every number of a script is written with three decimals, and those of the
  // statistics tables with two: those have a quick path.
  if (format.flags == std::chars_format::fixed && (format.precision == 3 || format.precision == 2)) {
    if (format.precision == 3 && width == 9) return format_fixed_9_3(out, number.value);
    const std::size_t length = format.precision == 3 ? format_fixed_quickly<3>(out, number.value, width)
                                                     : format_fixed_quickly<2>(out, number.value, width);
    if (length != 0) return length;
  }
  return format_number_exactly_padded(out, number, width);
}

std::size_t format_number(char* out, GeneralNumber number) {
  const auto result = std::to_chars(out, out + kMaxNumberChars, number.value, std::chars_format::general,
                                    std::max(number.significant_digits, 1));
  return static_cast<std::size_t>(result.ptr - out);
}

std::string shortest_general_text(double value) {
  char text[kMaxNumberChars];
  if (!std::isfinite(value) || value == 0) return {text, format_number(text, GeneralNumber{value, 12})};
  // The fewest digits that read back, and the decimal exponent, from the shortest scientific
  // form ("5e-320", "2.5e+01").
  const char* const end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr;
  const std::string_view shortest(text, static_cast<std::size_t>(end - text));
  const std::size_t e = shortest.find('e');
  const std::string_view mantissa = shortest.substr(0, e);
  const auto digits =
      static_cast<int>(std::count_if(mantissa.begin(), mantissa.end(), [](char c) { return c >= '0' && c <= '9'; }));
  int exponent = 0;
  std::from_chars(shortest.data() + e + (shortest[e + 1] == '+' ? 2 : 1), end, exponent);
  // As %.12g writes it, fixed or with an exponent, with just those digits.
  const int precision = exponent >= -4 && exponent < 12 ? std::max(digits, exponent + 1) : digits;
  return {text, format_number(text, GeneralNumber{value, precision})};
}

namespace {

// "%9.3f" of what the quickest path leaves: whole numbers of 10^9 and more, and values beyond
// the quick paths. Out of line, as the exact routine.
[[gnu::noinline]] std::size_t format_other_fixed_9_3(char* out, double value) {
  const std::size_t length = format_fixed_quickly<3>(out, value, 9);
  return length != 0 ? length : format_number_exactly_padded(out, FormattedNumber{fixed_9_3, value}, 9);
}

}  // namespace

// "%9.3f" for whole numbers below 10^9 (every survey coordinate), from groups of three digits
// taken from tables: each group's text is stored whole over the bytes that follow it, the next
// group over its spare byte, the point and the decimals last; nothing written is read back.
// What it leaves goes to the other paths.
std::size_t format_fixed_9_3(char* out, double value) {
  const std::int64_t signed_units = rounded_units<3>(value);
  if (signed_units < 0) return format_other_fixed_9_3(out, value);
  const auto units = static_cast<std::uint64_t>(signed_units);
  const bool negative = std::signbit(value);  // also -0.000, as the exact routine writes it
  const std::uint64_t whole = units / 1000;
  const char* const decimals = kPointAndThousandths[units - whole * 1000].data();
  const std::uint64_t thousands = whole / 1000;
  const std::uint64_t ones = whole - thousands * 1000;
  if (thousands == 0) {
    // Five places before the point: spaces, the sign, one to three digits.
    const char* const digits = kUpToThreeDigits[ones].data();
    const std::size_t count = static_cast<unsigned char>(digits[3]);
    std::memset(out, ' ', 8);
    out[4 - count] = negative ? '-' : ' ';
    std::memcpy(out + 5 - count, digits, 4);
    std::memcpy(out + 5, decimals, 4);
    return 9;
  }
  if (thousands < 100) {
    // Four or five digits before the point; a negative number of five takes a tenth place.
    char* const at = out + (negative && thousands >= 10 ? 1 : 0);
    out[0] = '-';
    std::memcpy(at, kSignedPairs[negative ? 1 : 0][thousands].data(), 2);
    std::memcpy(at + 2, kThreeDigits[ones].data(), 4);
    std::memcpy(at + 5, decimals, 4);
    return static_cast<std::size_t>(at - out) + 9;
  }
  const std::uint64_t millions = thousands / 1000;
  if (millions >= 1000) return format_other_fixed_9_3(out, value);
  // Six to nine digits before the point: no padding.
  const char* const leading = kUpToThreeDigits[millions].data();
  const std::size_t leading_count = millions == 0 ? 0 : static_cast<unsigned char>(leading[3]);
  char* const at = out + (negative ? 1 : 0);
  out[0] = '-';
  std::memcpy(at, leading, 4);
  std::memcpy(at + leading_count, kThreeDigits[thousands - millions * 1000].data(), 4);
  std::memcpy(at + leading_count + 3, kThreeDigits[ones].data(), 4);
  std::memcpy(at + leading_count + 6, decimals, 4);
  return static_cast<std::size_t>(at - out) + leading_count + 10;
}

}  // namespace plots
