#include "plot_range.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/text/number_formatting.h"
#include "common/text/number_parsing.h"

namespace plots {
namespace {

// The value a range end reads as once written: "-0" and "0" are the same end.
double written_value(double value) {
  char text[kMaxNumberChars];
  const std::size_t length = format_number(text, GeneralNumber{value, kRangeDigits});
  double parsed = value;
  parse_real({text, length}, parsed);
  return parsed;
}

double clamp_to_finite(double value) {
  return std::isfinite(value) ? value : std::copysign(std::numeric_limits<double>::max(), value);
}

}  // namespace

PlotRange range_as_drawn(PlotRange range) {
  // Widening points near the largest double can overflow; gnuplot reads no infinity.
  range.low = clamp_to_finite(range.low);
  range.high = clamp_to_finite(range.high);
  if (written_value(range.low) == written_value(range.high)) {
    // One on each side; more for ends so large that one would not show in their digits.
    const double step = std::max(1.0, std::max(std::fabs(range.low), std::fabs(range.high)) * 1e-10);
    range.low = clamp_to_finite(range.low - step);
    range.high = clamp_to_finite(range.high + step);
  }
  return range;
}

}  // namespace plots
