#pragma once

#include <bit>
#include <cstdint>

namespace plots {

// One axis of the plot, written as "[low:high]".
struct PlotRange {
  double low;
  double high;
};

// Ranges with the same ends, to the bit.
inline bool same_range(PlotRange a, PlotRange b) {
  return std::bit_cast<std::uint64_t>(a.low) == std::bit_cast<std::uint64_t>(b.low) &&
         std::bit_cast<std::uint64_t>(a.high) == std::bit_cast<std::uint64_t>(b.high);
}

// low to high widened by a tenth of its spread on each side: the margin a frame of the points
// leaves around them.
inline PlotRange widened_by_a_tenth(double low, double high) {
  const double margin = (high - low) * 0.1;
  return {low - margin, high + margin};
}

// Significant digits of the range ends: enough for survey coordinates in the millions of metres
// to keep their millimetres.
inline constexpr int kRangeDigits = 12;

// The range as its line writes it: finite, and opened up by one on each side (or more for very
// large ends) when its two ends would be written the same, since gnuplot refuses a range of no
// width.
PlotRange range_as_drawn(PlotRange range);

}  // namespace plots
