#pragma once

#include <cstddef>

#include "common/cmdline.h"
#include "common/picture_geometry.h"
#include "common/picture_key.h"
#include "imgplot/residual_reader.h"
#include "imgplot/residual_statistics.h"

namespace plots {

// The key of an imgplot picture of the points [first, end): the point mark and the residual
// line (with its RMS when the statistics of those points are at hand), and a reference
// vector near typical_length (micrometres) drawn at options.vector_scale; placed in the
// corners that the points leave most room in. x and y are the ranges as drawn, geometry the
// picture's.
PictureKey residual_key(const ResidualFile& file, std::size_t first, std::size_t end, PlotRange x, PlotRange y,
                        const PictureGeometry& geometry, const PlotOptions& options, double typical_length,
                        const ImageStatistics* statistics);

}  // namespace plots
