#pragma once

#include <cstddef>
#include <cstdint>

#include "common/reading/chunked_reading.h"
#include "common/reading/stream_chunks.h"
#include "imgplot/residual_reader.h"

namespace plots {

// Reads a residual file that is a regular file of file_size bytes on several threads, with
// exactly the result of read_residuals; fields says what is kept besides the points and blocks.
//
// The file is cut into chunks at white space. Each chunk is read from its first "stop-dep" on,
// on the guess that it closes a block; the chunk before must then end exactly there, which
// confirms the guess. The sequential reader reads on after the last unit read in order (a
// header, a point, a "stop-dep"), inside its block or between two, from whatever is not whole
// tokens of a well-formed file (a record or header cut short or malformed, a "stop-dep" that
// ends the data), which gives it its usual meaning. It also takes over where the chunks
// cannot be trusted (the file shrank while it was read) or where white space or a long token
// would keep too much of the file waiting. read_on_sequentially, when given, tells whether it
// took over.
ResidualReadResult read_residuals_in_parallel(int fd, std::uint64_t file_size, ChunkShape shape = {},
                                              ResidualFields fields = {}, bool* read_on_sequentially = nullptr);

// Reads a residual stream (a pipe, a FIFO) on `workers` threads in the same way, with the same
// result: its chunks are read from the stream one after another while the ones before are
// read as blocks. Where the sequential reader takes over, it reads the bytes kept from the
// chunks first, then the stream on.
ResidualReadResult read_residuals_from_stream(StreamChunks& stream, unsigned workers, ResidualFields fields = {},
                                              bool* read_on_sequentially = nullptr);

}  // namespace plots
