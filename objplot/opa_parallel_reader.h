#pragma once

#include <cstddef>
#include <cstdint>

#include "objplot/opa_reader.h"

namespace plots {

// Reads an OPA file that is a regular file of file_size bytes on several threads, with exactly
// the result of read_object_points. The file is cut into chunks at white space; the tokens of
// each chunk are counted, which tells where in it the first record starts (every record is 16
// tokens in a well-formed file); then the chunks' records are read at once. At the first
// record that does not read as 16 whole tokens (a malformed or cut record, "stop-dep"), the
// file is read on from that record by read_more_object_points, which gives it its usual
// meaning; so it is where the chunks cannot be trusted (the file shrank while being read) or
// where white space or a long token would keep too much of the file waiting. workers 0 means
// as many as are worth it; read_on_sequentially, when given, tells whether the sequential
// reader had to take over.
OpaReadResult read_object_points_in_parallel(int fd, std::uint64_t file_size,
                                             std::size_t chunk_size = std::size_t{1} << 18, unsigned workers = 0,
                                             bool* read_on_sequentially = nullptr);

}  // namespace plots
