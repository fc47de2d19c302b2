#pragma once

#include <string_view>

#include "common/batch_writer.h"
#include "common/cmdline.h"
#include "common/output_buffer.h"
#include "common/tool_profile.h"
#include "imgplot/residual_reader.h"

namespace plots {

// Writes the plot body after the header, through writer: the plot command of two inline
// sources, the block of all points and the block of their residual vectors times the vector
// scale.
void write_residual_plot(BatchWriter& writer, const RecordList<ResidualPoint>& points, const PlotOptions& options);

// Writes the whole script: the header with the last block's image area, centred on zero, as
// its ranges, then the plot body.
void write_residual_script(OutputBuffer& out, const ToolProfile& profile, const PlotOptions& options,
                           std::string_view base_name, const ResidualFile& file);

}  // namespace plots
