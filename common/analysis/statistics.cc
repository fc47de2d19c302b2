#include "statistics.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/text/number_formatting.h"

namespace plots {
namespace {

// The characters a UTF-8 text shows: every byte but the continuation bytes of a character.
std::size_t display_width(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

void RootMeanSquare::rescale(double magnitude) {
  if (!std::isfinite(magnitude)) {  // the mean is infinite, whatever comes
    scale_ = magnitude;
    inverse_scale_ = 0.0;
    scaled_sum_ = 0.0;
    return;
  }
  int exponent = 0;
  std::frexp(magnitude, &exponent);  // magnitude < 2^exponent
  // Both the scale and its inverse must be normal doubles.
  exponent = std::clamp(exponent, -1021, 1023);
  const double scale = std::ldexp(1.0, exponent);
  const double ratio = scale_ / scale;  // a power of two: the rescaled sum loses nothing
  scaled_sum_ *= ratio * ratio;
  scale_ = scale;
  inverse_scale_ = std::ldexp(1.0, -exponent);
}

void RootMeanSquare::merge(const RootMeanSquare& other) {
  if (other.scale_ > scale_) {
    RootMeanSquare larger = other;
    larger.merge(*this);
    *this = larger;
    return;
  }
  if (other.scale_ > 0) {
    const double ratio = other.scale_ / scale_;
    scaled_sum_ += other.scaled_sum_ * ratio * ratio;
  }
  count_ += other.count_;
}

double RootMeanSquare::value() const {
  if (count_ == 0 || scale_ == 0) return 0.0;
  if (!std::isfinite(scale_)) return scale_;
  return scale_ * std::sqrt(scaled_sum_ / static_cast<double>(count_));
}

long double root_mean_square_length(const RootMeanSquare& x, const RootMeanSquare& y) {
  const long double rms_x = x.value();
  const long double rms_y = y.value();
  return std::sqrt(rms_x * rms_x + rms_y * rms_y);
}

bool LongestVector::consider_in_full(double x, double y, std::size_t index) {
  const double largest = std::max(std::fabs(x), std::fabs(y));
  const bool exact_square = largest >= kSmallestExactComponent && largest <= kLargestExactComponent;
  const long double wide_x = x;
  const long double wide_y = y;
  const long double length = exact_square ? std::sqrt(x * x + y * y) : std::sqrt(wide_x * wide_x + wide_y * wide_y);
  // Where the square cannot be formed, that of the length: infinite or zero, it orders alike.
  const double squared = exact_square ? x * x + y * y : static_cast<double>(length * length);
  if (!longer(length, squared)) return false;
  any_ = true;
  exact_square_ = exact_square;
  length_ = length;
  squared_ = squared;
  index_ = index;
  return true;
}

bool LongestVector::merge(const LongestVector& later, std::size_t index_offset) {
  if (!later.any_ || !longer(later.length_, later.squared_)) return false;
  *this = later;
  index_ += index_offset;
  return true;
}

std::string fixed_text(long double value, int decimals) {
  char text[kMaxNumberChars];
  if (std::isfinite(value) && std::fabs(value) >= 1e15L) {
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, decimals).ptr;
    return {text, static_cast<std::size_t>(end - text)};
  }
  const NumberFormat format{decimals, 0, std::chars_format::fixed};
  return {text, format_number(text, FormattedNumber{format, static_cast<double>(value)})};
}

std::string TextTable::render() const {
  const std::size_t columns = right_aligned.size();
  // Every cell's width once, and each column's.
  std::vector<std::size_t> cell_widths;
  std::vector<std::size_t> widths(columns, 0);
  std::size_t bytes = 0;
  for (const auto& row : rows)
    for (std::size_t column = 0; column < row.size() && column < columns; ++column) {
      const std::size_t width = display_width(row[column]);
      cell_widths.push_back(width);
      widths[column] = std::max(widths[column], width);
      bytes += row[column].size() - width;  // the bytes beyond the first of each character
    }
  std::size_t line_width = 0;
  for (const std::size_t width : widths) line_width += width + 2;

  // Written into room for all of it, then cut to what was written.
  std::string text(bytes + rows.size() * (line_width + 1), ' ');
  char* at = text.data();
  const std::size_t* cell_width = cell_widths.data();
  for (const auto& row : rows) {
    char* const line_start = at;
    for (std::size_t column = 0; column < row.size() && column < columns; ++column) {
      const std::string& cell = row[column];
      const std::size_t padding = widths[column] - *cell_width++;
      if (column > 0) at += 2;
      if (right_aligned[column]) at += padding;
      at = std::copy(cell.begin(), cell.end(), at);
      if (!right_aligned[column]) at += padding;
    }
    while (at > line_start && at[-1] == ' ') --at;  // no line ends in spaces
    *at++ = '\n';
  }
  text.resize(static_cast<std::size_t>(at - text.data()));
  return text;
}

}  // namespace plots
