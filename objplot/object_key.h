#pragma once

#include "common/cmdline.h"
#include "common/picture_geometry.h"
#include "common/picture_key.h"
#include "common/script_plan.h"
#include "objplot/object_statistics.h"
#include "objplot/opa_reader.h"

namespace plots {

// The key of an objplot picture: an entry for each class present, the correction arrow and the
// height bar when there are class-3 points (with their RMS when the statistics are at hand),
// and a reference vector near the typical length (metres) drawn at the planned scale; placed
// in the corners of the frame that the points and their labels leave most room in.
PictureKey object_key(const ObjectPointList& list, const PictureFrame& frame, const PlotOptions& options,
                      const VectorScalePlan& scale, const ObjectStatistics* statistics);

}  // namespace plots
