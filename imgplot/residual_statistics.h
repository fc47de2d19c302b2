#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/analysis/statistics.h"
#include "imgplot/flagged_residual.h"
#include "imgplot/residual_reader.h"

namespace plots {

// What -stats tells of a residual file, in micrometres: for each image (by its header word, in
// file order) and for all of them together, the points, the RMS of vx, vy and |v|, and the
// largest |v| with its point's name.
struct ImageStatistics {
  std::size_t points = 0;
  RootMeanSquare vx, vy;
  LongestVector longest;           // index: the point's place in the file's list
  std::string_view longest_point;  // its name, among the file's point names
};

struct ResidualStatistics {
  std::vector<ImageStatistics> images;  // one for each block
  ImageStatistics all;
};

// From the file's points, each image's summed in file order; the longest points' names from
// those the file kept of them, or from its point names (none where it kept neither).
ResidualStatistics compute_residual_statistics(const ResidualFile& file);

// The table, ready for standard error; unit names the file's unit in the headings.
std::string residual_statistics_table(const ResidualStatistics& statistics, const ResidualFile& file,
                                      std::string_view input_name, std::string_view unit = "um");

// Micrometres with two decimals, as the table and the key show them.
std::string micrometres_text(long double micrometres);

// The table of the flagged residuals of every picture, the longest first: each one's name,
// image and residual (um). Empty when none is flagged.
std::string flagged_residuals_table(std::span<const FlaggedResidualList> flagged, const ResidualFile& file,
                                    std::string_view unit = "um");

// The line that says how many points lie outside the frame drawn, or with a window outside it.
std::string points_outside_line(std::size_t outside, bool window);

}  // namespace plots
