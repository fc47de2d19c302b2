#pragma once

#include <bit>
#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "common/text/swar.h"
#include "common/text/white_space.h"

namespace plots {

// The shape of the numbers that fill almost every field of the input files: an optional sign,
// digits with at most one "." among them, and white space right after. Sixteen bytes are
// classified at once (SSE2 where the processor has it, byte by byte elsewhere), so a field is
// found and checked in one look instead of a walk through its characters.

// Bit i of each mask stands for byte i of the sixteen.
struct ByteClasses {
  std::uint32_t white = 0;
  std::uint32_t digit = 0;
  std::uint32_t point = 0;
  std::uint32_t sign = 0;
};

// Classifies the sixteen bytes from text on; all sixteen must be readable.
inline ByteClasses classify_16_bytes(const char* text) {
  ByteClasses classes;
#if defined(__SSE2__)
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text));
  // White space is a space or a byte of 9 to 13, which the unsigned distance from 9 finds; a
  // digit is a byte of '0' to '9' alike.
  const __m128i from_tab = _mm_sub_epi8(bytes, _mm_set1_epi8('\t'));
  const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(from_tab, _mm_set1_epi8(4)), from_tab);
  const __m128i white = _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(' ')), control);
  const __m128i from_zero = _mm_sub_epi8(bytes, _mm_set1_epi8('0'));
  const __m128i digit = _mm_cmpeq_epi8(_mm_min_epu8(from_zero, _mm_set1_epi8(9)), from_zero);
  const __m128i sign =
      _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('-')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('+')));
  classes.white = static_cast<std::uint32_t>(_mm_movemask_epi8(white));
  classes.digit = static_cast<std::uint32_t>(_mm_movemask_epi8(digit));
  classes.point = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('.'))));
  classes.sign = static_cast<std::uint32_t>(_mm_movemask_epi8(sign));
#else
  for (std::uint32_t i = 0; i < 16; ++i) {
    const char c = text[i];
    const std::uint32_t bit = std::uint32_t{1} << i;
    if (is_white_space(c)) classes.white |= bit;
    if (c >= '0' && c <= '9') classes.digit |= bit;
    if (c == '.') classes.point |= bit;
    if (c == '-' || c == '+') classes.sign |= bit;
  }
#endif
  return classes;
}

// Whether the bytes that `token` marks form a plain number: each a digit or the one point,
// but for a sign where `leading_sign` marks the first, and at least one digit (masks of the
// same bytes, bit i for byte i).
inline bool has_plain_shape(std::uint64_t token, std::uint64_t digit, std::uint64_t point, std::uint64_t leading_sign) {
  const std::uint64_t points = point & token;
  return (token & ~(digit | point | leading_sign)) == 0 && (points & (points - 1)) == 0 && (digit & token) != 0;
}

// Bytes that must be readable from where a plain number is looked for: the sixteen that are
// classified, and eight from the first digit after the point, which stands at most at 15.
inline constexpr std::size_t kPlainNumberWindow = 24;

// The quick value relies on one division being rounded once, to double. Where the processor
// works in wider registers (x87, FLT_EVAL_METHOD 2) it would be rounded twice.
inline constexpr bool kPlainValuesAreExact =
    std::endian::native == std::endian::little && (FLT_EVAL_METHOD == 0 || FLT_EVAL_METHOD == 1);

// The divisors of a plain number's digits, each exact. At namespace scope, so that the table is
// not built anew on the stack at every call.
inline constexpr double kPlainPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};

// Takes a plain number from text on (kPlainNumberWindow bytes readable): white space first (any
// amount that leaves the number within the sixteen bytes, none too), then the number, then
// white space. Returns the bytes up to the white space after the number, with kValue its value
// in value, exactly as the general parse gives it (the digits as one integer below 2^53,
// divided once by an exact power of ten). Returns 0 for anything else: a number not ending
// within the sixteen bytes, one written in any other way (an exponent, a second ".", no digit,
// more than eight digits on a side of the point), which the caller reads the long way.
template <bool kValue>
inline std::size_t take_plain_number(const char* text, double& value) {
  const ByteClasses classes = classify_16_bytes(text);
  const std::uint32_t in_token = ~classes.white & 0xFFFF;
  if (in_token == 0) return 0;
  const auto start = static_cast<std::uint32_t>(std::countr_zero(in_token));
  const std::uint32_t white_after = classes.white >> start;
  if (white_after == 0) return 0;
  const auto length = static_cast<std::uint32_t>(std::countr_zero(white_after));
  // From here on, bit i stands for byte start + i.
  const std::uint32_t token = (std::uint32_t{1} << length) - 1;
  const std::uint32_t sign = (classes.sign >> start) & 1;
  const std::uint32_t digits = (classes.digit >> start) & token;
  const std::uint32_t points = (classes.point >> start) & token;
  if (!has_plain_shape(token, digits, points, sign)) return 0;
  if constexpr (kValue) {
    if constexpr (!kPlainValuesAreExact) return 0;
    const char* const number = text + start;
    const std::uint32_t point = points != 0 ? static_cast<std::uint32_t>(std::countr_zero(points)) : length;
    const auto integer_digits = static_cast<int>(point - sign);
    const int fraction_digits = points != 0 ? static_cast<int>(length - point - 1) : 0;
    if (integer_digits > 8 || fraction_digits > 8) return 0;
    std::uint64_t mantissa = 0;
    std::uint64_t integer_word = 0;
    std::uint64_t fraction_word = 0;
    if (integer_digits > 0) std::memcpy(&integer_word, number + sign, 8);
    if (fraction_digits > 0) std::memcpy(&fraction_word, number + point + 1, 8);
    if (integer_digits + fraction_digits <= 8) {
      // Both sides in one word, the point left out: the integer digits moved to the top bytes
      // and on down in front of the fraction's (what follows either is shifted out).
      std::uint64_t both = integer_digits > 0 ? integer_word << (8 * (8 - integer_digits)) : 0;
      if (fraction_digits > 0)
        both =
            (fraction_digits < 8 ? both >> (8 * fraction_digits) : 0) | (fraction_word << (8 * (8 - fraction_digits)));
      mantissa = eight_digits_value(both);
    } else {
      if (integer_digits > 0) mantissa = digits_value(integer_word, integer_digits);
      if (fraction_digits > 0)
        mantissa = mantissa * kPowersOfTenUpTo8[fraction_digits] + digits_value(fraction_word, fraction_digits);
    }
    constexpr std::uint64_t kExactMantissaLimit = std::uint64_t{1} << 53;
    if (mantissa > kExactMantissaLimit) return 0;
    const double magnitude = static_cast<double>(mantissa) / kPlainPowersOfTen[fraction_digits];
    value = sign != 0 && *number == '-' ? -magnitude : magnitude;
  }
  return start + length;
}

// Bytes that must be readable from where a run of plain numbers is skipped.
inline constexpr std::size_t kPlainRunWindow = 32;

// Skips up to `most` plain numbers in a row from text on (kPlainRunWindow bytes readable), each
// as take_plain_number<false> takes it, white space before it and after it, as far as they lie
// within the 32 bytes, which are classified once for all of them. Returns how many, and in
// `length` the bytes up to the white space after the last; it stops at the first that is not
// plain or does not end within the 32 bytes, which the caller reads the long way.
inline int skip_plain_numbers(const char* text, int most, std::size_t& length) {
  const ByteClasses first = classify_16_bytes(text);
  const ByteClasses second = classify_16_bytes(text + 16);
  // Bit i stands for byte i; the bytes past the 32 are neither white space nor a number's.
  const auto join = [](std::uint32_t low, std::uint32_t high) {
    return std::uint64_t{low} | std::uint64_t{high} << 16;
  };
  const std::uint64_t white = join(first.white, second.white);
  const std::uint64_t digit = join(first.digit, second.digit);
  const std::uint64_t point = join(first.point, second.point);
  const std::uint64_t sign = join(first.sign, second.sign);
  std::uint32_t at = 0;
  int taken = 0;
  for (; taken < most; ++taken) {
    const auto start = at + static_cast<std::uint32_t>(std::countr_zero(~white >> at));
    if (start >= kPlainRunWindow) break;
    const std::uint64_t white_after = white >> start;
    if (white_after == 0) break;
    const auto end = start + static_cast<std::uint32_t>(std::countr_zero(white_after));
    const std::uint64_t token = ((std::uint64_t{1} << (end - start)) - 1) << start;
    if (!has_plain_shape(token, digit, point, sign & (std::uint64_t{1} << start))) break;
    at = end;
  }
  length = at;
  return taken;
}

}  // namespace plots
