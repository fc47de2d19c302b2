#pragma once

#include <cmath>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/analysis/vector_scale.h"
#include "common/cli/cmdline.h"
#include "common/gnuplot/picture_geometry.h"
#include "common/output/output_buffer.h"
#include "common/parallel/kept_in_order.h"

namespace plots {

// The colour of flagged vectors and names: vermilion, which no other mark takes and which
// stands out from the palette and the class colours for the colour blind too.
inline constexpr std::string_view kFlagColor = "#D55E00";

// A name to draw beside its point.
struct NamedPoint {
  PlanePoint at;
  std::string_view name;
  PlanePoint drawn_vector{0, 0};  // the point's flagged vector as drawn, in the ranges' units
};

// For each name, in order, whether its label stands left of its point rather than right (at
// the label offset, mirrored): right unless the graph's right edge would cut it there (where
// the panel lies), its own flagged arrow would run through it and not through the label left
// of it, or it would overlap a label placed before it and left would not; left where right is
// cut. Overlaps are looked for among the first kMostFlaggedNamesApart names only.
inline constexpr std::size_t kMostFlaggedNamesApart = 2000;
std::vector<bool> flagged_name_sides(const PictureFrame& frame, const PlotOptions& options,
                                     std::span<const NamedPoint> names);

// The plot source of a block of flagged names "x y name", boxed in the flag colour, standing
// right of their points (or left). On svg, which draws gnuplot's text boxes as a filter that
// many viewers ignore, the names are drawn bare over boxes of their own (below).
std::string flagged_names_source(const PlotOptions& options, bool to_left);

// Whether flagged names are drawn over boxes of their own, drawn as rectangles.
inline bool draws_own_name_boxes(TerminalKind terminal) {
  return terminal == TerminalKind::svg;
}

// Such a box, in the ranges' units: its centre and half its width and height, about the name
// of `named` as its label stands (left of its point or right).
struct NameBox {
  double x = 0;
  double y = 0;
  double half_width = 0;
  double half_height = 0;
  bool finite() const {
    return std::isfinite(x) && std::isfinite(y) && std::isfinite(half_width) && std::isfinite(half_height);
  }
};
NameBox flagged_name_box(const PictureFrame& frame, const PlotOptions& options, const NamedPoint& named, bool to_left);

// The plot source of a block of such boxes, "x y half-width half-height": white, framed in the
// flag colour, drawn before the names.
std::string flagged_name_boxes_source();

// Writes the block of boxes, and its end.
void write_name_box_lines(OutputBuffer& out, std::span<const NameBox> boxes);

// What both programs keep of a flagged point or residual for drawing its name.
struct FlaggedMark {
  std::size_t point = 0;  // its place among the records
  bool named = true;      // its name is drawn (not at a coordinate beyond a text box)
  bool to_left = false;   // its name stands left of it, clear of the graph's right edge
};

// How many flagged marks a part of a naming pass takes: their records lie far apart in memory,
// so each look-up waits for memory, and many cores wait for theirs at once.
inline constexpr std::size_t kNamingPartSize = 4096;

// The marks whose names are drawn, as named_at(mark) gives them, in order: on every core, each
// part putting its own after those of the parts before.
template <typename Mark, typename NamedAt>
std::vector<NamedPoint> named_points(std::span<const Mark> flagged, NamedAt named_at) {
  return kept_in_order<NamedPoint>(
      flagged.size(), kNamingPartSize, [&](std::size_t at) { return flagged[at].named; },
      [&](std::size_t at) { return named_at(flagged[at]); });
}

// Whether a name's box lies inside the frame's ranges.
bool box_inside(const NameBox& box, const PictureFrame& frame);

// Places the names of the marks (named, their names drawn as `named` holds them, in order):
// sets each one's side (flagged_name_sides) and returns the boxes they are drawn over where the
// terminal draws boxes of its own (none otherwise). With keep_inside (the small panels of a
// sheet, side by side) a name whose box would leave the graph on the side chosen is not
// written: it would stand over the panel beside.
template <typename Mark>
std::vector<NameBox> place_flagged_names(std::span<Mark> flagged, std::span<const NamedPoint> named,
                                         const PictureFrame& frame, const PlotOptions& options,
                                         bool keep_inside = false) {
  const std::vector<bool> to_left = flagged_name_sides(frame, options, named);
  std::vector<NameBox> boxes;
  std::size_t side = 0;
  for (Mark& mark : flagged) {
    if (!mark.named) continue;
    mark.to_left = to_left[side];
    const NameBox box = flagged_name_box(frame, options, named[side], mark.to_left);
    if (keep_inside && !box_inside(box, frame)) {
      mark.named = false;
    } else if (draws_own_name_boxes(options.terminal) && box.finite()) {
      boxes.push_back(box);
    }
    ++side;
  }
  return boxes;
}

}  // namespace plots
