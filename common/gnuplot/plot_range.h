#pragma once

namespace plots {

// One axis of the plot, written as "[low:high]".
struct PlotRange {
  double low;
  double high;
};

// Significant digits of the range ends: enough for survey coordinates in the millions of metres
// to keep their millimetres.
inline constexpr int kRangeDigits = 12;

// The range as its line writes it: finite, and opened up by one on each side (or more for very
// large ends) when its two ends would be written the same, since gnuplot refuses a range of no
// width.
PlotRange range_as_drawn(PlotRange range);

}  // namespace plots
