#pragma once

#include <string_view>
#include <vector>

#include "common/cmdline.h"
#include "common/picture_geometry.h"
#include "objplot/opa_reader.h"

namespace plots {

// Which names -labels auto draws: every point's, in file order, unless its label would overlap
// one placed before it. Each label's box is estimated on the picture: the point where the
// geometry puts it, the label offset in character cells, the name as wide as its characters
// are in the widest of the terminals' fonts and a line high, and a little more all round. The
// boxes placed are marked in a grid of half-character cells, so that a label is checked
// against the cells it covers only and the cost stays linear in the points; two boxes that
// overlap share a cell, so placed boxes never do. A name at a coordinate beyond a quarter of
// the largest double is never placed: gnuplot cannot draw its text box.

// The width of a name in character cells, as the boxes take it.
double label_width_in_characters(std::string_view name);

// One flag for each point: true when its name is drawn on the frame, at the label offset of options.
std::vector<bool> place_labels(const ObjectPointList& list, const PictureFrame& frame, const PlotOptions& options);

}  // namespace plots
