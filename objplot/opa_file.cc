#include "opa_file.h"

#include "common/reading/stream_chunks.h"
#include "objplot/opa_parallel_reader.h"

namespace plots {

OpaReadResult read_opa_file(int fd, std::uint64_t size) {
  return read_input<OpaReadResult>(
      fd, size,
      [&](unsigned workers) {
        return read_object_points_in_parallel(fd, size, {std::size_t{1} << 18, workers});
      },
      [](StreamChunks& stream, unsigned workers) { return read_object_points_from_stream(stream, workers); },
      [](TokenReader& input, std::uint64_t size_hint) { return read_object_points(input, size_hint); });
}

}  // namespace plots
