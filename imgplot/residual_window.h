#pragma once

#include "common/cli/cmdline.h"
#include "common/gnuplot/plot_range.h"
#include "imgplot/residual_reader.h"

namespace plots {

// The points of a file that lie inside a window, in file order, with every block (a block left
// without points stays, so that each image keeps its picture) and, where the file has them,
// the points' names and each block's statistics gathered anew from those points. The names
// must be kept where the statistics are.
ResidualFile residuals_in_window(const ResidualFile& file, const PlotWindow& window);

// How many points of [first, end) lie outside the ranges.
std::size_t points_outside(const ResidualFile& file, std::size_t first, std::size_t end, PlotRange x, PlotRange y);

}  // namespace plots
