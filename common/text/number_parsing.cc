#include "number_parsing.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cstring>
#include <system_error>

#include "common/text/plain_number.h"
#include "common/text/swar.h"

namespace plots {
namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// Appends the digits from `at` on to mantissa; returns where they end. Eight bytes at a time
// where the text holds them.
inline const char* gather_digits(const char* at, const char* end, std::uint64_t& mantissa) {
  std::uint64_t gathered = mantissa;
  if constexpr (std::endian::native == std::endian::little) {
    while (end - at >= 8) {
      std::uint64_t word = 0;
      std::memcpy(&word, at, 8);
      const int count = leading_digits(word);
      if (count == 0) break;
      gathered = gathered * kPowersOfTenUpTo8[count] + digits_value(word, count);
      at += count;
      if (count < 8) {
        mantissa = gathered;
        return at;
      }
    }
  }
  for (; at < end; ++at) {
    const unsigned digit = static_cast<unsigned char>(*at) - unsigned{'0'};
    if (digit > 9) break;
    gathered = gathered * 10 + digit;
  }
  mantissa = gathered;
  return at;
}

// Where the digits from `at` on end; eight bytes at a time where the text holds them.
inline const char* skip_digit_run(const char* at, const char* end) {
  if constexpr (std::endian::native == std::endian::little) {
    while (end - at >= 8) {
      std::uint64_t word = 0;
      std::memcpy(&word, at, 8);
      const int count = leading_digits(word);
      at += count;
      if (count < 8) return at;
    }
  }
  while (at < end && is_digit(*at)) ++at;
  return at;
}

// Digits that the quick conversion gathers; a longer number goes to from_chars.
constexpr std::int64_t kMaxExactDigits = 19;

// The quick conversion relies on each multiplication or division being rounded once, to
// double. Where the processor works in wider registers (x87, FLT_EVAL_METHOD 2) it would be
// rounded twice, and is off in the last bit now and then, so from_chars does all there.
constexpr bool kDoubleArithmeticIsExact = FLT_EVAL_METHOD == 0 || FLT_EVAL_METHOD == 1;

constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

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

NumberParse parse_real(std::string_view text, double& value) {
  // Most fields: a few digits, a point, a few more, white space.
  if (text.size() >= kPlainNumberWindow && !is_white_space(text.front())) {
    if (const std::size_t length = take_plain_number<true>(text.data(), value); length != 0)
      return {NumberStatus::ok, length};
  }
  // One pass gathers the digits into one integer and the decimal exponent; most survey values
  // have few enough digits for the quick exact conversion below.
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* at = begin;
  const bool negative = at < end && *at == '-';
  if (at < end && (*at == '-' || *at == '+')) ++at;
  std::uint64_t mantissa = 0;  // wraps for more than 19 digits, which go to from_chars anyway
  const char* const integer_start = at;
  at = gather_digits(at, end, mantissa);
  auto digits = static_cast<std::int64_t>(at - integer_start);
  std::int64_t exponent = 0;
  if (at < end && *at == '.') {
    const char* const fraction_start = ++at;
    at = gather_digits(at, end, mantissa);
    exponent = fraction_start - at;
    digits -= exponent;
  }
  if (digits == 0) return {NumberStatus::no_number, 0};
  if (end - at >= 2 && (*at == 'e' || *at == 'E')) {
    const char* exponent_at = at + 1;
    const bool negative_exponent = *exponent_at == '-';
    if (*exponent_at == '-' || *exponent_at == '+') ++exponent_at;
    const char* const exponent_digits = exponent_at;
    std::int64_t written = 0;
    for (; exponent_at < end && is_digit(*exponent_at); ++exponent_at)
      written = std::min<std::int64_t>(1'000'000'000, written * 10 + (*exponent_at - '0'));
    if (exponent_at > exponent_digits) {
      exponent += negative_exponent ? -written : written;
      at = exponent_at;
    }
  }
  const auto length = static_cast<std::size_t>(at - begin);

  if (digits <= kMaxExactDigits) {
    // A mantissa and a power of ten that are both exact doubles give the correctly rounded
    // value in one multiplication or division.
    constexpr std::uint64_t kExactMantissaLimit = std::uint64_t{1} << 53;
    if (kDoubleArithmeticIsExact && mantissa <= kExactMantissaLimit && exponent >= -22 && exponent <= 22) {
      const auto magnitude = static_cast<double>(mantissa);
      const double result =
          exponent < 0 ? magnitude / kExactPowersOfTen[-exponent] : magnitude * kExactPowersOfTen[exponent];
      value = negative ? -result : result;
      return {NumberStatus::ok, length};
    }
    if (mantissa == 0) {  // a zero, whatever its exponent
      value = negative ? -0.0 : 0.0;
      return {NumberStatus::ok, length};
    }
  }

  const std::string_view number = text.substr(0, length);
  // from_chars takes a "-" but no "+".
  const std::size_t skip = number.front() == '+' ? 1 : 0;
  const auto [parsed_end, error] =
      std::from_chars(number.data() + skip, number.data() + length, value, std::chars_format::general);
  if (error == std::errc::result_out_of_range) {
    if (is_overflow(number)) return {NumberStatus::out_of_range, 0};
    value = negative ? -0.0 : 0.0;
  } else if (error != std::errc{} || parsed_end != number.data() + length) {
    return {NumberStatus::no_number, 0};
  }
  return {NumberStatus::ok, length};
}

NumberParse check_real(std::string_view text) {
  if (text.size() >= kPlainNumberWindow && !is_white_space(text.front())) {  // always in range
    double unused = 0;
    if (const std::size_t length = take_plain_number<false>(text.data(), unused); length != 0)
      return {NumberStatus::ok, length};
  }
  // Without an exponent, a number of this many digits or fewer is always in range.
  constexpr std::ptrdiff_t kDigitsAlwaysInRange = 300;
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* at = begin;
  if (at < end && (*at == '-' || *at == '+')) ++at;
  const char* const digits_start = at;
  at = skip_digit_run(at, end);
  std::ptrdiff_t digits = at - digits_start;
  if (at < end && *at == '.') {
    const char* const fraction_start = ++at;
    at = skip_digit_run(at, end);
    digits += at - fraction_start;
  }
  if (digits == 0) return {NumberStatus::no_number, 0};
  const bool exponent_follows = end - at >= 2 && (*at == 'e' || *at == 'E');
  if (exponent_follows || digits > kDigitsAlwaysInRange) {
    double value = 0;
    return parse_real(text, value);
  }
  return {NumberStatus::ok, static_cast<std::size_t>(at - begin)};
}

NumberParse parse_int32(std::string_view text, std::int32_t& value) {
  const std::size_t digits_start = skip_sign(text, 0);
  const std::size_t length = skip_digits(text, digits_start);
  if (length == digits_start) return {NumberStatus::no_number, 0};
  // Nine digits or fewer always fit: added up here (a point class is one digit).
  if (length - digits_start <= 9) {
    std::int32_t magnitude = 0;
    for (std::size_t at = digits_start; at < length; ++at) magnitude = magnitude * 10 + (text[at] - '0');
    value = text.front() == '-' ? -magnitude : magnitude;
    return {NumberStatus::ok, length};
  }
  const std::size_t skip = text.front() == '+' ? 1 : 0;
  const auto [end, error] = std::from_chars(text.data() + skip, text.data() + length, value);
  if (error == std::errc::result_out_of_range) return {NumberStatus::out_of_range, 0};
  if (error != std::errc{} || end != text.data() + length) return {NumberStatus::no_number, 0};
  return {NumberStatus::ok, length};
}

}  // namespace plots
