#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>

namespace plots {

// How a FormattedNumber is written: `precision` digits after the point in `flags` notation,
// right-aligned in at least `width` characters, padded with spaces; a result longer than the
// width is written whole.
struct NumberFormat {
  std::int32_t precision;
  std::int32_t width;
  std::chars_format flags;
};

// The format of every coordinate and vector component in the scripts: "%9.3f".
inline constexpr NumberFormat fixed_9_3{3, 9, std::chars_format::fixed};

// One value to be written in a NumberFormat; built for a single output operation.
struct FormattedNumber {
  const NumberFormat& format;
  double value;
};

// A value in general notation ("%.Ng"): at most `significant_digits` digits, trailing zeros
// dropped, exponent form for exponents below -4 or from `significant_digits` on.
struct GeneralNumber {
  double value;
  int significant_digits = 6;
};

// Room for any double in fixed notation with three decimals (1e308 has 309 digits).
inline constexpr std::size_t kMaxNumberChars = 400;

// Writes the text of number into out, which holds kMaxNumberChars; returns its length.
std::size_t format_number(char* out, FormattedNumber number);

// The same for fixed_9_3, the format of nearly every number of a script, without looking at
// the format first.
std::size_t format_fixed_9_3(char* out, double value);

// The same digits without padding, always through std::to_chars, which the quick path of
// format_number must match.
std::size_t format_number_exactly(char* out, FormattedNumber number);
std::size_t format_number(char* out, GeneralNumber number);

// A value in general notation ("%g") with the fewest digits that read back as it: 5e-06, and
// 5e-320 for the subnormal nearest to that.
std::string shortest_general_text(double value);

}  // namespace plots
