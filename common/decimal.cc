#include "decimal.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace plots {
namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

std::size_t skip_digits(std::string_view text, std::size_t at) {
  while (at < text.size() && is_digit(text[at])) ++at;
  return at;
}

std::size_t skip_sign(std::string_view text, std::size_t at) {
  return at < text.size() && (text[at] == '+' || text[at] == '-') ? at + 1 : at;
}

// from_chars reports both overflow and underflow as out of range. Tells them apart by the
// decimal exponent of the leading significant digit: only a number of at least 1e308 can
// overflow, and only one below 1e-307 can underflow, so the sign of that exponent decides.
bool is_overflow(std::string_view number) {
  std::size_t at = skip_sign(number, 0);
  std::size_t mantissa_end = at;
  while (mantissa_end < number.size() && (is_digit(number[mantissa_end]) || number[mantissa_end] == '.'))
    ++mantissa_end;
  const std::string_view mantissa = number.substr(at, mantissa_end - at);
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const std::size_t first_significant = mantissa.find_first_not_of("0.");
  if (first_significant == std::string_view::npos) return false;  // a zero never overflows

  constexpr std::int64_t kExponentCap = 1'000'000'000'000;  // far beyond any double's reach
  std::int64_t exponent = first_significant < point ? static_cast<std::int64_t>(point - first_significant) - 1
                                                    : -static_cast<std::int64_t>(first_significant - point);
  if (mantissa_end < number.size()) {  // an exponent part follows
    std::size_t e = mantissa_end + 1;
    const bool negative = number[e] == '-';
    e = skip_sign(number, e);
    std::int64_t written = 0;
    for (; e < number.size(); ++e) written = std::min(kExponentCap, written * 10 + (number[e] - '0'));
    exponent += negative ? -written : written;
  }
  return exponent > 0;
}

}  // namespace

std::size_t scan_decimal_real(std::string_view text) {
  const std::size_t start = skip_sign(text, 0);
  std::size_t at = skip_digits(text, start);
  std::size_t digits = at - start;
  if (at < text.size() && text[at] == '.') {
    const std::size_t fraction = at + 1;
    at = skip_digits(text, fraction);
    digits += at - fraction;
  }
  if (digits == 0) return 0;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    const std::size_t exponent_digits = skip_sign(text, at + 1);
    const std::size_t exponent_end = skip_digits(text, exponent_digits);
    if (exponent_end > exponent_digits) at = exponent_end;
  }
  return at;
}

NumberParse parse_real(std::string_view text, double& value) {
  const std::size_t length = scan_decimal_real(text);
  if (length == 0) return {NumberStatus::no_number, 0};
  const std::string_view number = text.substr(0, length);
  // from_chars takes a "-" but no "+".
  const std::size_t skip = number.front() == '+' ? 1 : 0;
  const auto [end, error] =
      std::from_chars(number.data() + skip, number.data() + length, value, std::chars_format::general);
  if (error == std::errc::result_out_of_range) {
    if (is_overflow(number)) return {NumberStatus::out_of_range, 0};
    value = number.front() == '-' ? -0.0 : 0.0;
  } else if (error != std::errc{} || end != number.data() + length) {
    return {NumberStatus::no_number, 0};
  }
  return {NumberStatus::ok, length};
}

NumberParse parse_int32(std::string_view text, std::int32_t& value) {
  const std::size_t digits_start = skip_sign(text, 0);
  const std::size_t length = skip_digits(text, digits_start);
  if (length == digits_start) return {NumberStatus::no_number, 0};
  const std::size_t skip = text.front() == '+' ? 1 : 0;
  const auto [end, error] = std::from_chars(text.data() + skip, text.data() + length, value);
  if (error == std::errc::result_out_of_range) return {NumberStatus::out_of_range, 0};
  if (error != std::errc{} || end != text.data() + length) return {NumberStatus::no_number, 0};
  return {NumberStatus::ok, length};
}

}  // namespace plots
