#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "common/cli/tool_profile.h"
#include "common/gnuplot/terminals.h"

namespace plots {

// How objplot names its points: every name in a label line of its own (the default), or with
// -labels all names as one data block, none, or those that do not overlap one placed before.
enum class LabelMode { label_lines, all, none, automatic };

// How the vectors are coloured: all alike (the default), with -color length by their length,
// with -color direction by their direction, or with -color image (imgplot) each image's points
// and vectors in a colour of their own.
enum class ColorMode { none, length, image, direction };

// imgplot's frame: the last block's image area (the default), the largest image area of all
// blocks, or the points' own extent.
enum class FrameMode { last, all, data };

// The unit of imgplot's coordinates and residuals, as its texts name it; the numbers are the
// file's whatever it is.
enum class CoordinateUnit { um, px, mm };
std::string_view unit_text(CoordinateUnit unit);

// Where imgplot's coordinates count from: the image's centre (the default) or its corner, the
// image area then running from 0 to its width and height.
enum class CoordinateOrigin { centre, corner };

// A part of the plane to show alone (-window, -around): low ends below high ends.
struct PlotWindow {
  double x_low = 0;
  double y_low = 0;
  double x_high = 0;
  double y_high = 0;
  bool holds(double x, double y) const { return x >= x_low && x <= x_high && y >= y_low && y <= y_high; }
};

// The parsed command line.
struct PlotOptions {
  float point_size = 1.0F;
  float label_offset_x = 0.5F;
  float label_offset_y = 0.5F;
  double vector_scale = 20.0;
  TerminalKind terminal = TerminalKind::png;
  bool strict = false;              // a record at which reading stops is a fault
  bool automatic_scale = false;     // the vector scale chosen from the data, not vector_scale
  bool legend = false;              // a key and a reference vector in the picture
  bool statistics = false;          // a table of the vectors on standard error
  std::optional<PictureSize> size;  // in the terminal's unit; its own default when not given
  std::string_view output_name;     // the picture's name; derived from the input when empty
  bool per_image = false;           // imgplot: a picture of each image block
  LabelMode labels = LabelMode::label_lines;
  std::size_t worst = 0;  // -worst: the longest vectors of each picture flagged; 0 for none
  double threshold = 0;   // -threshold: every vector longer flagged; 0 for none
  ColorMode color = ColorMode::none;
  std::optional<PlotWindow> window;  // -window, or -around once its point is found
  std::string_view around_name;      // -around: the point whose surroundings are shown
  double around_radius = 0;
  std::size_t grid_columns = 0;  // -grid: the mean vectors of cells, this many columns; 0 for none
  FrameMode frame = FrameMode::last;
  bool frame_given = false;  // -frame: the canvas takes the frame's shape
  bool sheet = false;        // imgplot -sheet: every image as a panel of one picture
  bool summary = false;      // a second picture of the vectors' distributions
  CoordinateUnit unit = CoordinateUnit::um;
  bool density = false;         // the points as a density image, not one by one
  bool fit = false;             // imgplot -fit: each image's residuals fitted to its systematic errors
  std::string_view point_name;  // imgplot -point: the picture of one point's residuals in every image
  CoordinateOrigin origin = CoordinateOrigin::centre;
  bool y_down = false;          // imgplot -ydown: y drawn downwards, as pixel coordinates run
  bool order_by_rms = false;    // imgplot -order rms: a sheet's panels and the summary's bars by RMS |v|
  bool quiet = false;           // no hints on a terminal
  bool hover = false;           // -hover: an svg whose points show their names and values under the mouse
  std::string_view input_name;  // points into the argument vector

  bool flags_vectors() const { return worst > 0 || threshold > 0; }
  // No option but -pointsize, -offset, -vscale and -term png or eps: the first options, whose
  // scripts are a fixed contract, kept to the byte.
  bool first_options_only() const {
    return (terminal == TerminalKind::png || terminal == TerminalKind::eps) && !strict && !automatic_scale && !legend &&
           !statistics && !size && output_name.empty() && !per_image && labels == LabelMode::label_lines &&
           worst == 0 && threshold == 0 && color == ColorMode::none && !window && around_name.empty() &&
           grid_columns == 0 && frame == FrameMode::last && !frame_given && !sheet && !summary &&
           unit == CoordinateUnit::um && !density && !fit && origin == CoordinateOrigin::centre && point_name.empty() &&
           !y_down && !order_by_rms && !hover;
  }
  // Points are flagged: by their vectors, or -around's.
  bool flags_points() const { return flags_vectors() || !around_name.empty(); }
};

// The largest -pointsize: beyond it gnuplot draws for minutes, or never finishes.
inline constexpr float kLargestPointSize = 100;

// The picture sizes -size takes: a side in pixels (png, pngcairo, svg) or in inches (eps, pdf),
// from the terminal's smallest side up to these.
inline constexpr double kLargestPixels = 16384;
inline constexpr double kLargestInches = 200;

// What -overview stands for, each a default that the option of its own, given anywhere on the
// line, overrides: -density -grid 40 -worst 20 -legend -autoscale.
inline constexpr std::size_t kOverviewGridColumns = 40;
inline constexpr std::size_t kOverviewWorst = 20;

// Returns the options when the run is to go on; in every other case it writes the usage text,
// the version line or a diagnostic and ends the process. The returned input name is never
// missing and holds no line break; a picture name given holds none either and does not begin
// with "|"; a size lies within the bounds above, in pixels a whole number of them.
PlotOptions parse_command_line(int argc, const char* const* argv, const ToolProfile& profile);

// An option as the table holds it, for what lists a program's options (its shell completion):
// its name, how many values follow it, the words its first value is one of (none where it is
// a number or a name) and whether that value names a file.
struct OptionDescription {
  std::string_view name;
  int values = 0;
  std::vector<std::string_view> words;
  bool names_file = false;
};
std::vector<OptionDescription> describe_options(const ToolProfile& profile);

// The lenient conversion of option values: leading white space skipped, the longest decimal
// prefix taken, 0 when there is none. May give an infinity (1e999); the caller rejects it.
double convert_option_value(std::string_view text);

}  // namespace plots
