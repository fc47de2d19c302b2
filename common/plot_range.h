#pragma once

namespace plots {

// One axis of the plot, written as "[low:high]".
struct PlotRange {
  double low;
  double high;
};

}  // namespace plots
