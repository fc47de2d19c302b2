#pragma once

#include <string_view>

#include "common/batch_writer.h"
#include "common/cmdline.h"
#include "common/output_buffer.h"
#include "common/tool_profile.h"
#include "objplot/opa_reader.h"

namespace plots {

// Writes the plot body after the header, through writer: one label per point with its class
// symbol, the plot command of three inline sources, the block of all points and, when there
// are class-3 points, their scaled correction vectors in two more blocks. What it needs
// besides the writer it obtains before its first line.
void write_object_plot(BatchWriter& writer, const ObjectPointList& list, const PlotOptions& options);

// Writes the whole script for a list that is not empty: the header with the ranges of the
// points, then the plot body.
void write_object_script(OutputBuffer& out, const ToolProfile& profile, const PlotOptions& options,
                         std::string_view base_name, const ObjectPointList& list);

}  // namespace plots
