#pragma once

#include "common/cli/cmdline.h"
#include "objplot/opa_reader.h"

namespace plots {

// The points of a list that lie inside a window, with their names and corrections, in list order.
ObjectPointList points_in_window(const ObjectPointList& list, const PlotWindow& window);

// The window of -around: a square of half-width radius about the point, its edges at the
// largest double where they would lie beyond.
PlotWindow window_around(const ObjectPoint& point, double radius);

}  // namespace plots
