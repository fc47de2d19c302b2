#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "common/cli/cmdline.h"
#include "common/gnuplot/label_width.h"
#include "common/gnuplot/picture_geometry.h"
#include "common/system/unset_allocator.h"
#include "objplot/opa_reader.h"

namespace plots {

// Which names -labels auto draws: every point's, in the order of their importance, unless its
// label would overlap one placed before it. Each label's box is estimated on the picture: the point where the
// geometry puts it, the label offset in character cells, the name as wide as its characters
// are in the widest of the terminals' fonts and a line high, and a little more all round. A
// label is placed where its box overlaps none placed before it (boxes that touch do not
// overlap) and lies inside the graph; each is checked against the boxes near it only, so that
// the cost stays linear in the points. A name at a coordinate beyond a quarter of
// the largest double is never placed: gnuplot cannot draw its text box.

// The order names are placed in: the flagged points first (as given, the longest first), then
// the other class-3 points by the length of their correction (the longest first), then the
// points of class 1, then the rest; points of equal rank in file order. correction_lengths
// holds one length for each class-3 point, in list order.
// Made unset, as every core fills its part of it.
using LabelOrder = std::vector<std::size_t, UnsetAllocator<std::size_t>>;
LabelOrder label_order(const ObjectPointList& list, std::span<const double> correction_lengths,
                       std::span<const std::size_t> flagged_points);

// One flag for each point: true when its name is drawn on the frame, at the label offset of
// options, placed in `order` (every point once). The first `reserved` points of the order
// have their names drawn elsewhere: their boxes are taken first, whatever they overlap, and
// they are not flagged; where reserved_to_left says so (one for each of them, or none), a
// reserved name stands left of its point, at the offset mirrored, as it is drawn.
std::vector<bool> place_labels(const ObjectPointList& list, const PictureFrame& frame, const PlotOptions& options,
                               std::span<const std::size_t> order, std::size_t reserved = 0,
                               const std::vector<bool>& reserved_to_left = {});

// The same in file order, none reserved.
std::vector<bool> place_labels(const ObjectPointList& list, const PictureFrame& frame, const PlotOptions& options);

}  // namespace plots
