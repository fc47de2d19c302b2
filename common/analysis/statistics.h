#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace plots {

// What the statistics tables are made of: sums that stay right for any double, and a table
// with aligned columns that reads well in a terminal and pastes into a report.

// The root mean square of values added one by one. The squares are summed relative to a power
// of two at least as large as every value so far, so that neither the square of 1e200
// overflows nor that of 1e-200 underflows; the scale changes seldom, so a value costs little.
class RootMeanSquare {
 public:
  void add(double value) {
    const double magnitude = std::fabs(value);
    if (magnitude > scale_) rescale(magnitude);
    const double scaled = magnitude * inverse_scale_;  // times a power of two: exact
    scaled_sum_ += scaled * scaled;
    ++count_;
  }
  // Takes in the values other was given, as if they had been added here.
  void merge(const RootMeanSquare& other);
  // 0 when no value was added. Never infinite for finite values.
  double value() const;
  std::size_t count() const { return count_; }

 private:
  void rescale(double magnitude);

  double scale_ = 0.0;          // a power of two above every value so far; 0 before the first not 0
  double inverse_scale_ = 0.0;  // 1 / scale_, and 0 while scale_ is
  double scaled_sum_ = 0.0;
  std::size_t count_ = 0;
};

// The root mean square of the lengths of vectors (x, y), from those of their components: the
// mean of x² + y² is the sum of the two means. In the wider long double, so that it stays
// finite where it exceeds the largest double.
long double root_mean_square_length(const RootMeanSquare& x, const RootMeanSquare& y);

// The longest of a sequence of vectors (x, y), and its place in the sequence; the first of
// equal lengths. Vectors are ordered by their length, then by their squared length where that
// can be formed exactly enough (it tells apart lengths that round alike); where the square
// would overflow or underflow, the length comes from the components in the wider long double,
// so that a vector longer than the largest double still has a finite length.
class LongestVector {
 public:
  // True when (x, y) is now the longest.
  bool consider(double x, double y, std::size_t index) {
    // The usual case, and quick: the square root rounds, but never turns a larger square into
    // a longer length, so a square no larger than an exact one of the longest is no longer.
    const double largest = std::max(std::fabs(x), std::fabs(y));
    if (exact_square_ && largest >= kSmallestExactComponent && largest <= kLargestExactComponent &&
        x * x + y * y <= squared_)
      return false;
    return consider_in_full(x, y, index);
  }
  // Takes in the longest of vectors that come after those considered here, as if each had
  // been considered, their places counted on by index_offset; true when it is now the longest.
  bool merge(const LongestVector& later, std::size_t index_offset = 0);
  bool any() const { return any_; }
  long double length() const { return length_; }
  std::size_t index() const { return index_; }

 private:
  // Squares of components between these bounds are formed without overflow or loss.
  static constexpr double kSmallestExactComponent = 0x1p-500;
  static constexpr double kLargestExactComponent = 0x1p500;

  bool consider_in_full(double x, double y, std::size_t index);
  // Whether (length, squared) is longer than the longest so far; a length that is not a number
  // is longer than none, and any is longer than it.
  bool longer(long double length, double squared) const {
    return !any_ || std::isnan(length_) || length > length_ || (length == length_ && squared > squared_);
  }

  bool any_ = false;
  bool exact_square_ = false;  // squared_ was formed from the components
  long double length_ = 0.0;
  double squared_ = 0.0;  // else the square of the length (maybe infinite): ordered by length first
  std::size_t index_ = 0;
};

// The root mean square of each component of vectors (x, y) and the longest of them, gathered
// one vector at a time.
struct VectorStatistics {
  RootMeanSquare x, y;
  LongestVector longest;

  // True when (vx, vy) is now the longest.
  bool add(double vx, double vy, std::size_t index) {
    x.add(vx);
    y.add(vy);
    return longest.consider(vx, vy, index);
  }
};

// A number as a table or a key shows it: with a fixed count of decimals, or from 1e15 on in
// exponent form with as many ("1.23e+15"), rather than in hundreds of digits.
std::string fixed_text(long double value, int decimals);

// Rows of cells, the first row the header. Each column is as wide as its widest cell (counted
// in characters of UTF-8 text); numbers are aligned to the right, text to the left; columns are
// two spaces apart and no line ends in spaces.
struct TextTable {
  std::vector<bool> right_aligned;  // one for each column
  std::vector<std::vector<std::string>> rows;
  std::string render() const;
};

}  // namespace plots
