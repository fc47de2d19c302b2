#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "common/system/function_ref.h"

namespace plots {

// Which values an order statistic ranks.
enum class RankedValues {
  finite,           // every finite value
  positive_finite,  // finite values above zero: the lengths that are drawn
  number,           // every value but those that are no number (infinite ones too)
};

// How many of the values count.
std::size_t ranked_count(std::span<const double> values, RankedValues ranked);

// The value of rank `rank` (from 0) in ascending order among the values that count, the same
// value a sort would put there (a zero of either sign where zeros are there); rank must be
// below their count. Found by counting the values' bits on every core, twelve at a time, until
// few share the known ones: no copy of the values is made, and they keep their order.
double ranked_value(std::span<const double> values, RankedValues ranked, std::size_t rank);
// The values of several ranks at once, in the order of the ranks, each the one ranked_value
// gives: the searches that share their known bits count in the same passes over the values.
std::vector<double> ranked_values(std::span<const double> values, RankedValues ranked,
                                  std::span<const std::size_t> ranks);

}  // namespace plots
