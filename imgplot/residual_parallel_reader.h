#pragma once

#include <cstddef>
#include <cstdint>

#include "imgplot/residual_reader.h"

namespace plots {

// Reads a residual file that is a regular file of file_size bytes on several threads, with
// exactly the result of read_residual_file. The file is cut into chunks at white space. A
// chunk is read from its first "stop-dep" on, taken to close a block; the bytes before it are
// read on from the chunk before, which must end exactly there, at that block's end: this
// confirms the guess. Whatever does not read as whole tokens of a well-formed file (a record
// or header cut short or malformed, a "stop-dep" that ends the data), and whatever the chunks
// cannot be trusted with (the file shrank while being read, white space or a long token that
// would keep too much of the file waiting), is read by read_residual_blocks from the last block
// boundary before it, which gives it its usual meaning. workers 0 means as many as are worth
// it; gather_statistics gathers each block's statistics too; read_on_sequentially, when given, tells
// whether the sequential reader had to take over.
ResidualReadResult read_residual_file_in_parallel(int fd, std::uint64_t file_size,
                                                  std::size_t chunk_size = std::size_t{1} << 18, unsigned workers = 0,
                                                  bool gather_statistics = false, bool* read_on_sequentially = nullptr);

}  // namespace plots
