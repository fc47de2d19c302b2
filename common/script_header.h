#pragma once

#include <string>
#include <string_view>

#include "common/cmdline.h"
#include "common/output_buffer.h"
#include "common/tool_profile.h"

namespace plots {

// One axis of the plot, written as "[low:high]".
struct PlotRange {
  double low;
  double high;
};

// Significant digits of the range ends: enough for survey coordinates in the millions of metres
// to keep their millimetres.
inline constexpr int kRangeDigits = 12;

// The picture's name without its extension: the input name with the last "." of its last path
// component turned into "_" (pts.opa gives pts_opa, data/pts.opa gives data/pts_opa), or the
// whole name when that component has none. A name beginning with "|" gets "./" in front, since
// gnuplot would open it as a pipe to a command.
std::string derive_image_name(std::string_view input_name);

// Writes the script from its terminal line to its two range lines; appends the picture's
// extension to base_name.
void write_script_header(OutputBuffer& out, const ToolProfile& profile, const PlotOptions& options,
                         std::string_view base_name, PlotRange x_range, PlotRange y_range);

}  // namespace plots
