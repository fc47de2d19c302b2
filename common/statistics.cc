/*
 * Gathers root mean squares and the longest vector without losing very large or very small values,
 * and lays out text for tables. RootMeanSquare holds its sum of squares divided by the square of a
 * power-of-two scale, so merging two sums first brings them to the larger scale. LongestVector
 * compares squares where these are exact enough and lengths elsewhere. TextTable aligns by
 * characters shown, not by bytes.
 */
#include "statistics.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace plots {
namespace {

// The characters a UTF-8 text shows: every byte but the continuation bytes of a character.
std::size_t display_width(std::string_view text) {
  // The two bytes of "é", C3 A9, count as one, since A9 & C0 is 80.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Squares of components between these bounds are formed without overflow or loss.
constexpr double kSmallestPlainComponent = 0x1p-500;
// At 2^500 two squares add up to 2^1001, well below overflow; at 2^-500 a square is 2^-1000, still
// a normal double.
constexpr double kLargestPlainComponent = 0x1p500;

}  // namespace

// Moves the sum to the power of two above magnitude: 3 gives the scale 4, and a sum held at scale
// 2 is multiplied by (2/4)^2, a quarter.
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

// The side with the larger scale takes in the other, so the ratio is at most 1 and its square
// cannot overflow. The swapped call does not swap again.
void RootMeanSquare::merge(const RootMeanSquare& other) {
  if (other.scale_ > scale_) {
    RootMeanSquare larger = other;
    larger.merge(*this);
    *this = larger;
    return;
  }
  // A zero scale has no sum to bring over, and skipping it avoids 0/0 when both are zero. Its
  // count is still added, because zeros lower the mean.
  if (other.scale_ > 0) {
    const double ratio = other.scale_ / scale_;
    scaled_sum_ += other.scaled_sum_ * ratio * ratio;
  }
  count_ += other.count_;
}

// For 3 and 4 at scale 8 the scaled sum is 25/64, and 8 * sqrt(25/128) gives 3.54. An infinite
// scale is returned before the sum is used.
double RootMeanSquare::value() const {
  if (count_ == 0 || scale_ == 0) return 0.0;
  if (!std::isfinite(scale_)) return scale_;
  return scale_ * std::sqrt(scaled_sum_ / static_cast<double>(count_));
}

// The mean of x^2 + y^2 is the sum of the two means, which holds only if x and y have taken in the
// same number of values.
double root_mean_square_length(const RootMeanSquare& x, const RootMeanSquare& y) {
  return std::hypot(x.value(), y.value());
}

// The first vector is taken even when its length is zero, and on a tie the one considered earlier
// stays.
void LongestVector::consider(double x, double y, std::size_t index) {
  const double largest = std::max(std::fabs(x), std::fabs(y));
  if (largest >= kSmallestPlainComponent && largest <= kLargestPlainComponent) {
    const double squared = x * x + y * y;
    if (any_ && squared <= squared_) return;
    any_ = true;
    squared_ = squared;
    length_ = std::sqrt(squared);
    index_ = index;
    return;
  }
  const double length = std::hypot(x, y);
  if (any_ && !(length > length_)) return;
  any_ = true;
  length_ = length;
  squared_ = length * length;  // infinite or zero where the square cannot be formed: it orders alike
  index_ = index;
}

std::string fixed_text(double value, int decimals) {
  // The largest double has 309 digits before the point, so with sign and point there is room for
  // 89 decimals.
  char text[400];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
  return {text, result.ptr};
}

// Takes two passes, as the widths must be known before the first line is laid out. Cells past the
// last column are left out, and rows may be shorter.
std::string TextTable::render() const {
  const std::size_t columns = right_aligned.size();
  std::vector<std::size_t> widths(columns, 0);
  std::size_t total = 0;
  for (const auto& row : rows)
    for (std::size_t column = 0; column < row.size() && column < columns; ++column) {
      widths[column] = std::max(widths[column], display_width(row[column]));
      total += row[column].size();
    }
  std::size_t line_width = 0;
  for (const std::size_t width : widths) line_width += width + 2;
  std::string text;
  text.reserve(total + rows.size() * (line_width + 1));
  for (const auto& row : rows) {
    const std::size_t line_start = text.size();
    for (std::size_t column = 0; column < row.size() && column < columns; ++column) {
      const std::string& cell = row[column];
      const std::size_t padding = widths[column] - display_width(cell);
      if (column > 0) text += "  ";
      if (right_aligned[column]) text.append(padding, ' ');
      text += cell;
      if (!right_aligned[column]) text.append(padding, ' ');
    }
    const std::size_t end = text.find_last_not_of(' ');
    // In a row with nothing but spaces the search runs back into an earlier line or finds nothing;
    // cutting at line_start keeps the lines before it whole.
    text.resize(end == std::string::npos || end < line_start ? line_start : end + 1);
    text += '\n';
  }
  return text;
}

}  // namespace plots
