#include "residual_file.h"

#include "common/reading/stream_chunks.h"
#include "imgplot/residual_parallel_reader.h"

namespace plots {

ResidualReadResult read_residual_file(int fd, std::uint64_t size, bool gather_statistics, bool keep_point_names) {
  return read_input<ResidualReadResult>(
      fd, size,
      [&](unsigned workers) {
        return read_residuals_in_parallel(fd, size, {std::size_t{1} << 18, workers}, gather_statistics, nullptr,
                                          keep_point_names);
      },
      [&](StreamChunks& stream, unsigned workers) {
        return read_residuals_from_stream(stream, workers, gather_statistics, nullptr, keep_point_names);
      },
      [&](TokenReader& input, std::uint64_t size_hint) {
        return read_residuals(input, size_hint, gather_statistics, keep_point_names);
      });
}

}  // namespace plots
