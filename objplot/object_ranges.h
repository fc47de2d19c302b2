#pragma once

#include "common/gnuplot/plot_range.h"
#include "objplot/opa_reader.h"

namespace plots {

struct ObjectRanges {
  PlotRange x;
  PlotRange y;
};

// The extent of the points in X and Y, widened by a tenth of its spread on each side.
// points must not be empty.
ObjectRanges compute_object_ranges(const RecordList<ObjectPoint>& points);

}  // namespace plots
