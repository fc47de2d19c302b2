#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "common/cmdline.h"
#include "common/label_width.h"
#include "common/picture_geometry.h"
#include "common/unset_allocator.h"
#include "objplot/opa_reader.h"

namespace plots {

// Which names -labels auto draws: every point's, in the order of their importance, unless its
// label would overlap one placed before it. Each label's box is estimated on the picture: the point where the
// geometry puts it, the label offset in character cells, the name as wide as its characters
// are in the widest of the terminals' fonts and a line high, and a little more all round. The
// boxes placed are marked in a grid of half-character cells, so that a label is checked
// against the cells it covers only and the cost stays linear in the points; two boxes that
// overlap share a cell, so placed boxes never do. A name at a coordinate beyond a quarter of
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
// they are not flagged.
std::vector<bool> place_labels(const ObjectPointList& list, const PictureFrame& frame, const PlotOptions& options,
                               std::span<const std::size_t> order, std::size_t reserved = 0);

// The same in file order, none reserved.
std::vector<bool> place_labels(const ObjectPointList& list, const PictureFrame& frame, const PlotOptions& options);

}  // namespace plots
