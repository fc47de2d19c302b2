#pragma once

#include "common/cmdline.h"
#include "common/picture_geometry.h"
#include "common/picture_key.h"
#include "objplot/object_ranges.h"
#include "objplot/object_statistics.h"
#include "objplot/opa_reader.h"

namespace plots {

// The key of an objplot picture: an entry for each class present, the correction arrow and the
// height bar when there are class-3 points (with their RMS when the statistics are at hand),
// and a reference vector near typical_length (metres) drawn at vector_scale; placed in the
// corners that the points and their labels leave most room in. ranges are the ranges as drawn,
// geometry the picture's.
PictureKey object_key(const ObjectPointList& list, const ObjectRanges& ranges, const PictureGeometry& geometry,
                      const PlotOptions& options, double typical_length, const ObjectStatistics* statistics);

}  // namespace plots
