#pragma once

#include <cmath>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/analysis/vector_scale.h"
#include "common/cli/cmdline.h"
#include "common/cli/tool_profile.h"
#include "common/gnuplot/picture_geometry.h"
#include "common/gnuplot/plot_range.h"
#include "common/output/output_buffer.h"
#include "common/parallel/parts.h"
#include "common/plan/flagged_names.h"
#include "common/plan/picture_key.h"
#include "common/plan/picture_names.h"
#include "common/plan/tic_spacing.h"
#include "common/system/unset_allocator.h"

namespace plots {

// What both programs plan alike before a script is written: its pictures, their names and the
// vector scale. A plan is plain data; the writers emit it and decide nothing.

// What a plan is made from besides the records.
struct ScriptInputs {
  const ToolProfile& profile;
  const PlotOptions& options;
  std::string_view base_name;  // the picture's name without its extension, from the input's
};

// One picture of a script.
struct PicturePlan {
  std::string name;             // the file gnuplot writes
  std::string_view image_name;  // shown in the title after the input's name; empty for none
  PlotRange x_range{0, 0};      // as computed
  PlotRange y_range{0, 0};
  PlotRange x_drawn{0, 0};  // as the range lines write them (range_as_drawn)
  PlotRange y_drawn{0, 0};
  std::size_t first = 0;  // the records it draws: [first, end)
  std::size_t end = 0;
  std::optional<PictureKey> key;
  std::optional<ColorBox> color_box;
  SidePanel panel;                 // beside the graph; of size 0 for none
  bool clears_key_before = false;  // the picture before drew a reference vector and its label
  // The styles the picture draws with besides every script's: of flagged vectors and names, of
  // vectors coloured by length, of the reference vector.
  std::vector<std::string> style_lines;
  // The canvas where the plan fits it to the frame's shape; the options' size otherwise.
  std::optional<PictureSize> canvas;
  // The line that sets the terminal, without its line end: on the first picture of a script,
  // whose header sets it for all.
  std::string terminal_line;
  // The axes' label lines where they are not the profile's (another unit); empty for those.
  std::string x_label_line;
  std::string y_label_line;
  // gnuplot sizes a title as enhanced text whatever the title's own mode, and warns at a brace
  // it cannot parse there: the terminal's texts are plain for the whole script then.
  bool plain_terminal_text = false;
  // Where a panel beside the graph holds the key, the reference vector or the colour box: the
  // graph as the plan laid them out around it, its edges fixed there, so that a font wider or
  // narrower than the one estimated moves neither it nor them.
  std::optional<PictureGeometry> fixed_graph;
  // The tics' steps where the picture lays out a panel, a sheet or a grid; 0 for gnuplot's own.
  TicSteps tic_steps;
};

// The marks a picture draws besides the points and vectors of every picture.
struct ExtraMarks {
  bool flagged = false;
  bool colored_vectors = false;
  bool image_colored_vectors = false;  // each in its image's colour, given with it
  bool reference_vector = false;
};

// The style lines of those marks, from the head this program's vectors have.
std::vector<std::string> extra_style_lines(const ToolProfile& profile, ExtraMarks marks);

// " offset X, Y": how every label of a name ends, at the options' offset or at (x, y).
std::string label_offset_text(const PlotOptions& options);
std::string label_offset_text(float x, float y);

// The colour box of vectors coloured by their length: from 0 to the 99th percentile of the
// lengths but those of the flagged vectors, so that blunders do not take the palette, times
// to_unit (1 where that is no positive number).
ColorBox length_color_box(std::span<const double> lengths, std::vector<double> flagged_lengths, double to_unit,
                          std::string label);

// How the key shows a vector coloured by its length: in the palette's middle colour.
std::string colored_vector_sample(const ToolProfile& profile);

// True when the picture needs a terminal that draws in colour (eps draws in grey otherwise).
bool draws_in_color(const PlotOptions& options);

// The size the picture is drawn at, in its terminal's unit: the one given with -size, or the
// terminal's own for this program.
PictureSize picture_size(const ToolProfile& profile, const PlotOptions& options);

// The line that sets the terminal, at the canvas where one is fitted, at -size's otherwise: the
// program's own png line and eps's plain one where neither gives a size, and eps in colour where
// the picture draws in colour.
std::string plan_terminal_line(const ToolProfile& profile, const PlotOptions& options,
                               const std::optional<PictureSize>& canvas);

// Pictures a part of a pass over a script's pictures holds (each of a few hundred points, say).
inline constexpr std::size_t kPicturesPerPart = 64;

// The last step of every picture's plan: its terminal line and its ranges as drawn.
void finish_picture(PicturePlan& picture, const ScriptInputs& inputs);
// The same for the pictures of a script, on every core: the terminal line on the first alone,
// the ranges as drawn on each (a picture with the ranges of the one before takes them).
void finish_pictures(std::span<PicturePlan> pictures, const ScriptInputs& inputs);

// The scale the vectors are drawn at.
struct VectorScalePlan {
  double scale = 20.0;
  bool chosen = false;          // with -autoscale: the script says which in a comment
  double typical_length = 0.0;  // of the vectors, for the reference vector; 0 when none
};

// The scale: -vscale's, or with -autoscale the one that draws the typical long vector as long
// as neighbouring points lie apart (neighbour_distance, 0 when not known) on a plot whose larger
// side is larger_side. lengths are the vectors' lengths. The typical length is
// found when the scale is chosen or a key is drawn.
VectorScalePlan plan_vector_scale(const PlotOptions& options, std::span<const double> lengths, double larger_side,
                                  double neighbour_distance = 0);

// The larger side of a frame's ranges.
double larger_side(const PictureFrame& frame);

// The typical distance between neighbouring points of a frame (count of them, point_at(i) each),
// as -autoscale takes it.
double frame_neighbour_distance(std::size_t count, PointAt point_at, const PictureFrame& frame);

// The pictures' names: one, or with `numbered` pictures (one of each image) that many, numbered.
std::vector<std::string> plan_picture_names(const PlotOptions& options, std::string_view base_name,
                                            std::size_t numbered = 0);

// The ranges of a picture as gnuplot draws them and the graph they leave on the picture, with
// the panel beside the graph, on the canvas where one is fitted (on the options' size otherwise).
PictureFrame plan_frame(const ScriptInputs& inputs, PlotRange x, PlotRange y, const SidePanel& panel = {},
                        const std::optional<PictureSize>& canvas = {});

// The panel of a run whose pictures' keys hold these entries (one list for each picture),
// with or without a colour box: on the side that leaves the larger graph for the ranges given
// (those of the largest frame), on the right where both leave the same.
SidePanel plan_side_panel(const ScriptInputs& inputs, std::span<const std::vector<KeyEntry>> entries, bool color_box,
                          PlotRange x, PlotRange y);

// Completes a key's reference vector for a frame: of the round length nearest the typical
// length that fits its place in the panel, drawn at the scale; `unit` the label's, `to_unit`
// what a length times gives it in that unit. None when no length fits.
// The key's top is level with key_top (a fraction of the picture's height).
void plan_reference_vector(PictureKey& key, const PictureFrame& frame, const VectorScalePlan& scale,
                           const SidePanel& panel, double key_top, std::string_view unit, double to_unit);

// What a writer writes through.
struct ScriptOutput {
  OutputBuffer& out;
  const ToolProfile& profile;
  const PlotOptions& options;
};

}  // namespace plots
