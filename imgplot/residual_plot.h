#pragma once

#include <vector>

#include "common/cmdline.h"
#include "common/script_output.h"
#include "imgplot/residual_reader.h"

namespace plots {

// Writes the plot body after the header: the plot command of two inline sources, the block of
// all points and the block of their residual vectors times the vector scale.
void write_residual_plot(ScriptOutput& out, const std::vector<ResidualPoint>& points, const PlotOptions& options);

}  // namespace plots
