#pragma once

#include <string_view>

#include "common/batch_writer.h"
#include "common/cmdline.h"
#include "common/output_buffer.h"
#include "common/picture_key.h"
#include "common/tool_profile.h"
#include "objplot/object_statistics.h"
#include "objplot/opa_reader.h"

namespace plots {

// Writes the plot body after the header, through writer: one label per point with its class
// symbol, the plot command of three inline sources, the block of all points and, when there
// are class-3 points, their correction vectors times options.vector_scale in two more blocks;
// with a key, the key's lines before the plot command and its entries in it. What it needs
// besides the writer it obtains before its first line.
void write_object_plot(BatchWriter& writer, const ObjectPointList& list, const PlotOptions& options,
                       const PictureKey* key = nullptr);

// Writes the whole script for a list that is not empty: the header with the ranges of the
// points, the scale chosen (with -autoscale), then the plot body with its key (with -legend,
// showing the RMS of the statistics when they are given).
void write_object_script(OutputBuffer& out, const ToolProfile& profile, const PlotOptions& options,
                         std::string_view base_name, const ObjectPointList& list,
                         const ObjectStatistics* statistics = nullptr);

}  // namespace plots
