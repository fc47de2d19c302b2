#pragma once

#include <vector>

#include "common/cmdline.h"
#include "common/picture_key.h"
#include "imgplot/residual_statistics.h"

namespace plots {

// The entries of the key of an imgplot picture: the point mark and the residual line (with its
// RMS when the statistics of its points are at hand), and the flagged residuals when there are
// any.
std::vector<KeyEntry> residual_key_entries(const PlotOptions& options, const ImageStatistics* statistics, bool flagged);

}  // namespace plots
