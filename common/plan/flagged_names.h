#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "common/cli/cmdline.h"
#include "common/gnuplot/picture_geometry.h"
#include "common/parallel/kept_in_order.h"
#include "common/plan/script_plan.h"

namespace plots {

// What both programs keep of a flagged point or residual for drawing its name.
struct FlaggedMark {
  std::size_t point = 0;  // its place among the records
  bool named = true;      // its name is drawn (not at a coordinate beyond a text box)
  bool to_left = false;   // its name stands left of it, clear of the graph's right edge
};

// Flagged marks a part of their naming holds: their records lie far apart in memory, each a
// cache miss, which many cores wait out together.
inline constexpr std::size_t kNamingPartSize = 4096;

// The marks whose names are drawn, as named_at(mark) gives them, in order: on every core, each
// part putting its own after those of the parts before.
template <typename Mark, typename NamedAt>
std::vector<NamedPoint> named_points(std::span<const Mark> flagged, NamedAt named_at) {
  return kept_in_order<NamedPoint>(
      flagged.size(), kNamingPartSize, [&](std::size_t at) { return flagged[at].named; },
      [&](std::size_t at) { return named_at(flagged[at]); });
}

// Places the names of the marks (named, their names drawn as `named` holds them, in order):
// sets each one's side (flagged_name_sides) and returns the boxes they are drawn over where the
// terminal draws boxes of its own (none otherwise).
template <typename Mark>
std::vector<NameBox> place_flagged_names(std::span<Mark> flagged, std::span<const NamedPoint> named,
                                         const PictureFrame& frame, const PlotOptions& options) {
  const std::vector<bool> to_left = flagged_name_sides(frame, options, named);
  std::vector<NameBox> boxes;
  std::size_t side = 0;
  for (Mark& mark : flagged) {
    if (!mark.named) continue;
    mark.to_left = to_left[side];
    if (draws_own_name_boxes(options.terminal)) {
      const NameBox box = flagged_name_box(frame, options, named[side], mark.to_left);
      if (box.finite()) boxes.push_back(box);
    }
    ++side;
  }
  return boxes;
}

}  // namespace plots
