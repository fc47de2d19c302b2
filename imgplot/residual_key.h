#pragma once

#include <cstddef>
#include <span>

#include "common/script_plan.h"
#include "imgplot/residual_reader.h"
#include "imgplot/residual_statistics.h"

namespace plots {

// The key of an imgplot picture of points: the point mark and the residual line (with its RMS
// when the statistics of those points are at hand), and a reference vector near the typical
// length (micrometres) drawn at the planned scale; placed in the corners of the frame that the
// points leave most room in.
PictureKey residual_key(std::span<const ResidualPoint> points, const PictureFrame& frame, const VectorScalePlan& scale,
                        const ImageStatistics* statistics);

}  // namespace plots
