#include "opa_file.h"

#include <optional>
#include <utility>

#include "common/reading/chunked_reading.h"
#include "common/reading/stream_chunks.h"
#include "objplot/opa_parallel_reader.h"

namespace plots {

OpaReadResult read_opa_file(int fd, std::uint64_t size) {
  if (const unsigned workers = chunk_reading_workers(size); workers >= 2)
    return read_object_points_in_parallel(fd, size, {std::size_t{1} << 18, workers});
  if (std::optional<OpaReadResult> read = read_if_stream<OpaReadResult>(
          fd, [](StreamChunks& stream, unsigned workers) { return read_object_points_from_stream(stream, workers); },
          [](TokenReader& input) { return read_object_points(input); }))
    return std::move(*read);
  TokenReader input(fd);
  input.skip_byte_order_mark();
  return read_object_points(input, size);
}

}  // namespace plots
