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
// component (its first character too: .net gives _net) turned into "_" (pts.opa gives pts_opa,
// data/pts.opa gives data/pts_opa), or the whole name when that component has none. An input
// read through /dev/stdin, /dev/fd/N or /proc/self/fd/N gives its last component alone
// (stdin), so that the picture lands where gnuplot runs. A name beginning with "|" or "~" gets
// "./" in front, since gnuplot would open it as a pipe to a command or look for it in the home
// folder.
std::string derive_image_name(std::string_view input_name);

// Where the extension of a picture name's last path component starts: at the last "." in that
// component but its first character (.hidden has none), or name.size() when it has none.
std::size_t extension_start(std::string_view name);

// The size the picture is drawn at, in its terminal's unit: the one given with -size, or the
// terminal's own for this program.
PictureSize picture_size(const ToolProfile& profile, const PlotOptions& options);

// The picture's name: the one given with -output ("./" in front of a leading "~", as above), or
// base_name with the terminal's extension.
std::string picture_name(const PlotOptions& options, std::string_view base_name);

// The name of picture number `number` of a script of `count` pictures: the number, in at
// least three digits and as many as count needs, put before the extension of the name's last
// path component ("images_res.png", 7 of 12 gives "images_res_007.png").
std::string numbered_picture_name(std::string_view picture, std::size_t number, std::size_t count);

struct PicturePlan;
struct ScriptWriter;

// Writes the script from its terminal line to its two range lines, for a picture. The title
// names the input and, when the picture shows one image, that image.
void write_script_header(ScriptWriter& script, const PicturePlan& picture);

// Writes what changes from one picture of a script to the next: its output, title and range
// lines, and with the picture before's reference vector gone.
void write_next_picture(ScriptWriter& script, const PicturePlan& picture);

}  // namespace plots
