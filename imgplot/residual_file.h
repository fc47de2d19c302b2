#pragma once

#include <cstdint>

#include "imgplot/residual_reader.h"

namespace plots {

// Reads the residual file open on fd, of size bytes when it is a regular file (0 otherwise):
// in chunks on several cores when that is worth it, else in one stream from where fd stands;
// the results are the same. A byte order mark at the file's start is skipped. With
// gather_statistics each block's statistics are gathered too, with keep_point_names the
// points' names.
ResidualReadResult read_residual_file(int fd, std::uint64_t size, bool gather_statistics,
                                      bool keep_point_names = false);

}  // namespace plots
