#pragma once

#include <string>
#include <string_view>

#include "common/cmdline.h"
#include "common/output_buffer.h"
#include "common/plot_range.h"
#include "common/tool_profile.h"

namespace plots {

// Significant digits of the range ends: enough for survey coordinates in the millions of metres
// to keep their millimetres.
inline constexpr int kRangeDigits = 12;

// The range as its line writes it: finite, and opened up by one on each side (or more for very
// large ends) when its two ends would be written the same, since gnuplot refuses a range of no
// width.
PlotRange range_as_drawn(PlotRange range);

// The picture's name without its extension: the input name with the last "." of its last path
// component turned into "_" (pts.opa gives pts_opa, data/pts.opa gives data/pts_opa), or the
// whole name when that component has none. A name beginning with "|" or "~" gets "./" in front,
// since gnuplot would open it as a pipe to a command or look for it in the home folder.
std::string derive_image_name(std::string_view input_name);

// Where the extension of a name's last path component starts: at the last "." in that
// component (its first character too), or name.size() when it has none.
std::size_t extension_start(std::string_view name);

// The size the picture is drawn at, in its terminal's unit: the one given with -size, or the
// terminal's own for this program.
PictureSize picture_size(const ToolProfile& profile, const PlotOptions& options);

// The picture's name: the one given with -output ("./" in front of a leading "~", as above), or
// base_name with the terminal's extension.
std::string picture_name(const PlotOptions& options, std::string_view base_name);

// Writes the script from its terminal line to its two range lines, for the picture named
// picture. The title names the input and, when given, the image the picture shows.
void write_script_header(OutputBuffer& out, const ToolProfile& profile, const PlotOptions& options,
                         std::string_view picture, PlotRange x_range, PlotRange y_range,
                         std::string_view image_name = {});

// Writes what changes from one picture of a script to the next: its output, title and range
// lines.
void write_next_picture(OutputBuffer& out, const ToolProfile& profile, const PlotOptions& options,
                        std::string_view picture, PlotRange x_range, PlotRange y_range, std::string_view image_name);

}  // namespace plots
