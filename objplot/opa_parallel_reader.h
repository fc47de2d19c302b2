#pragma once

#include <cstddef>
#include <cstdint>

#include "common/reading/chunked_reading.h"
#include "common/reading/stream_chunks.h"
#include "objplot/opa_reader.h"

namespace plots {

// Reads an OPA file that is a regular file of file_size bytes on several threads, with exactly
// the result of read_object_points.
//
// The file is cut into chunks at white space. Counting each chunk's tokens tells where its first
// record starts, since a record is 16 tokens; then the chunks' records are read at once. The
// sequential reader reads on from the first record that is not 16 whole tokens (a malformed or
// cut record, "stop-dep"), which gives it its usual meaning. It also takes over where the chunks
// cannot be trusted (the file shrank while it was read) or where white space or a long token
// would keep too much of the file waiting. read_on_sequentially, when given, tells whether it
// took over.
OpaReadResult read_object_points_in_parallel(int fd, std::uint64_t file_size, ChunkShape shape = {},
                                             bool* read_on_sequentially = nullptr);

// Reads an OPA stream (a pipe, a FIFO) on `workers` threads in the same way, with the same
// result: its chunks are read from the stream one after another while the ones before are
// read as records. Where the sequential reader takes over, it reads the bytes kept from the
// chunks first, then the stream on.
OpaReadResult read_object_points_from_stream(StreamChunks& stream, unsigned workers,
                                             bool* read_on_sequentially = nullptr);

}  // namespace plots
