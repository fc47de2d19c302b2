#include "number_format.h"

#include <algorithm>
#include <cstring>

namespace plots {

std::size_t format_number(char* out, FormattedNumber number) {
  const NumberFormat& format = number.format;
  const auto result =
      std::to_chars(out, out + kMaxNumberChars, number.value, format.flags, std::max(format.precision, 0));
  const auto length = static_cast<std::size_t>(result.ptr - out);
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
