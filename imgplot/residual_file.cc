#include "residual_file.h"

#include <optional>
#include <utility>

#include "common/reading/chunked_reading.h"
#include "common/reading/stream_chunks.h"
#include "imgplot/residual_parallel_reader.h"

namespace plots {

ResidualReadResult read_residual_file(int fd, std::uint64_t size, bool gather_statistics, bool keep_point_names) {
  if (const unsigned workers = chunk_reading_workers(size); workers >= 2)
    return read_residual_file_in_parallel(fd, size, {std::size_t{1} << 18, workers}, gather_statistics, nullptr,
                                          keep_point_names);
  if (std::optional<ResidualReadResult> read = read_if_stream<ResidualReadResult>(
          fd,
          [&](StreamChunks& stream, unsigned workers) {
            return read_residual_stream_in_parallel(stream, workers, gather_statistics, nullptr, keep_point_names);
          },
          [&](TokenReader& input) { return read_residual_file(input, 0, gather_statistics, keep_point_names); }))
    return std::move(*read);
  TokenReader input(fd);
  input.skip_byte_order_mark();
  return read_residual_file(input, size, gather_statistics, keep_point_names);
}

}  // namespace plots
