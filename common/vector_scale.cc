#include "vector_scale.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/number_parsing.h"

namespace plots {
namespace {

// 1, 2 or 5 (digit) times ten to the power.
struct RoundNumber {
  int digit;
  int power;
  // The double nearest to it: read from its decimal text, which rounds once and exactly, where
  // digit * pow(10, power) rounds twice and may not (5e-6 came out as 4.9999999999999996e-06).
  double value() const {
    char text[16] = {static_cast<char>('0' + digit), 'e'};
    const auto end = std::to_chars(text + 2, text + sizeof text, power).ptr;
    double parsed = 0.0;
    if (parse_real({text, static_cast<std::size_t>(end - text)}, parsed).status != NumberStatus::ok)
      return power < 0 ? 0.0 : HUGE_VAL;
    return parsed;
  }
};

RoundNumber smaller(RoundNumber round) {
  if (round.digit == 5) return {2, round.power};
  if (round.digit == 2) return {1, round.power};
  return {5, round.power - 1};
}

RoundNumber larger(RoundNumber round) {
  if (round.digit == 1) return {2, round.power};
  if (round.digit == 2) return {5, round.power};
  return {1, round.power + 1};
}

// The largest round number not above value, found from the logarithm and then corrected for
// its rounding.
RoundNumber round_down(double value) {
  const int power = static_cast<int>(std::floor(std::log10(value)));
  RoundNumber round{1, power};
  while (round.value() > value) round = smaller(round);
  while (larger(round).value() <= value) round = larger(round);
  return round;
}

}  // namespace

double round_down_to_1_2_5(double value) {
  return round_down(value).value();
}

double round_to_1_2_5(double value) {
  const RoundNumber below = round_down(value);
  const RoundNumber above = larger(below);
  // Nearest on a logarithmic scale: the geometric mean of the two lies between them.
  return value / below.value() < above.value() / value ? below.value() : above.value();
}

double next_smaller_1_2_5(double round) {
  return smaller(round_down(round)).value();
}

double typical_long_length(std::span<double> lengths) {
  const auto end =
      std::partition(lengths.begin(), lengths.end(), [](double length) { return std::isfinite(length) && length > 0; });
  const auto count = static_cast<std::size_t>(end - lengths.begin());
  if (count == 0) return 0.0;
  // The nearest rank of the 95th percentile: the smallest length at least 95 % of them reach.
  const std::size_t rank = (95 * count + 99) / 100;
  const auto at = lengths.begin() + static_cast<std::ptrdiff_t>(rank - 1);
  std::nth_element(lengths.begin(), at, end);
  return *at;
}

double automatic_vector_scale(double typical_length, double larger_side) {
  if (!(typical_length > 0)) return kDefaultVectorScale;
  const double scale = larger_side / 20.0 / typical_length;
  if (!std::isfinite(scale) || !(scale > 0)) return kDefaultVectorScale;
  return round_down_to_1_2_5(scale);
}

double reference_vector_length(double typical_length, double scale, double side) {
  // A side too long for a double (a range from -1e308 to 1e308) leaves no fraction of the graph
  // to draw it at.
  if (!(typical_length > 0) || !std::isfinite(typical_length) || !(std::fabs(scale) > 0) || !(side > 0) ||
      !std::isfinite(side))
    return 0.0;
  double length = round_to_1_2_5(typical_length);
  for (int step = 0; step < 1000 && length * std::fabs(scale) > side / 4; ++step) length = next_smaller_1_2_5(length);
  return length * std::fabs(scale) <= side / 4 && length > 0 ? length : 0.0;
}

void write_vector_scale_comment(OutputBuffer& out, double scale) {
  out << "# vector scale: " << shortest_general_text(scale) << '\n';
}

}  // namespace plots
