#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/statistics.h"
#include "imgplot/residual_reader.h"

namespace plots {

// What -stats tells of a residual file, in micrometres: for each image (by its header word, in
// file order) and for all of them together, the points, the RMS of vx, vy and |v|, and the
// largest |v| with its point's name (which the reader keeps for this).
struct ImageStatistics {
  std::size_t points = 0;
  RootMeanSquare vx, vy;
  LongestVector longest;           // index: the point's place in the file's list
  std::string_view longest_point;  // its name in the file's names, when they were kept
};

struct ResidualStatistics {
  std::vector<ImageStatistics> images;  // one a block
  ImageStatistics all;
};

// Room for the statistics of a file, to be computed later without allocating anything (while
// a script is being written).
ResidualStatistics prepare_residual_statistics(const ResidualFile& file);
// In one pass over the points, into statistics prepared for the file.
void compute_residual_statistics(const ResidualFile& file, ResidualStatistics& statistics);
ResidualStatistics compute_residual_statistics(const ResidualFile& file);

// The table, ready for standard error.
std::string residual_statistics_table(const ResidualStatistics& statistics, const ResidualFile& file,
                                      std::string_view input_name);

// Micrometres with two decimals, as the table and the key show them.
std::string micrometres_text(double micrometres);

}  // namespace plots
