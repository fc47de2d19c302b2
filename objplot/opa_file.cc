#include "opa_file.h"

#include "common/chunked_reading.h"
#include "common/input_file.h"
#include "common/stream_chunks.h"
#include "objplot/opa_parallel_reader.h"

namespace plots {

OpaReadResult read_opa_file(int fd, std::uint64_t size) {
  if (const unsigned workers = chunk_reading_workers(size); workers >= 2)
    return read_object_points_in_parallel(fd, size, {std::size_t{1} << 18, workers});
  if (input_is_stream(fd)) {
    widen_stream_buffer(fd);
    if (const unsigned workers = stream_reading_workers(); workers >= 2) {
      // A stream that ends within its first chunk is read at once, without starting workers.
      StreamChunks stream(fd, kStreamChunkBytes);
      if (!stream.ends_within(kStreamChunkBytes)) return read_object_points_from_stream(stream, workers);
      TokenReader input = stream.reader_from_start();
      return read_object_points(input);
    }
  }
  TokenReader input(fd);
  input.skip_byte_order_mark();
  return read_object_points(input, size);
}

}  // namespace plots
