#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace plots {

// The one number grammar of the input files and the option values: an optional sign, digits
// with at most one "." among them (at least one digit in all), then optionally an exponent
// ("e" or "E", an optional sign, digits). No inf, nan or hex. Parsing takes the longest prefix
// of the text that fits and leaves the rest.

enum class NumberStatus {
  ok,
  no_number,     // the text does not begin with a number
  out_of_range,  // too large in magnitude for the type
};

struct NumberParse {
  NumberStatus status;
  std::size_t length;  // characters taken; 0 unless ok
};

// Parses the longest decimal-real prefix of text into value, correctly rounded. A value too
// small for a double gives a zero of its sign; one too large is out_of_range.
NumberParse parse_real(std::string_view text, double& value);

// What parse_real would say of text, without making the value where that is not needed.
NumberParse check_real(std::string_view text);

// Parses the longest prefix of text made of an optional sign and digits.
NumberParse parse_int32(std::string_view text, std::int32_t& value);

}  // namespace plots
