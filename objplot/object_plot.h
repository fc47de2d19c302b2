#pragma once

#include "common/cmdline.h"
#include "common/script_output.h"
#include "objplot/opa_reader.h"

namespace plots {

// Writes the plot body after the header: one label per point with its class symbol, the plot
// command of three inline sources, the block of all points and, when there are class-3
// points, their scaled correction vectors in two more blocks.
void write_object_plot(ScriptOutput& out, const ObjectPointList& list, const PlotOptions& options);

}  // namespace plots
