#pragma once

#include <cstdint>

#include "common/cli/cmdline.h"
#include "imgplot/residual_reader.h"

namespace plots {

// Reads the residual file open on fd, of size bytes when it is a regular file (0 otherwise):
// in chunks on several cores when that is worth it, else in one stream from where fd stands;
// the results are the same. A byte order mark at the file's start is skipped. fields says what
// is kept besides the points and blocks.
ResidualReadResult read_residual_file(int fd, std::uint64_t size, ResidualFields fields = {});

// What a run with these options reads besides the points: the points' names where they are
// flagged, or where a window takes their statistics anew; otherwise, with -stats, the names of
// each block's longest alone.
ResidualFields fields_to_read(const PlotOptions& options);

}  // namespace plots
