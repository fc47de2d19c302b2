#include "residual_file.h"

#include "common/reading/stream_chunks.h"
#include "imgplot/residual_parallel_reader.h"

namespace plots {

ResidualReadResult read_residual_file(int fd, std::uint64_t size, ResidualFields fields) {
  return read_input<ResidualReadResult>(
      fd, size,
      [&](unsigned workers) {
        return read_residuals_in_parallel(fd, size, {std::size_t{1} << 18, workers}, fields);
      },
      [&](StreamChunks& stream, unsigned workers) { return read_residuals_from_stream(stream, workers, fields); },
      [&](TokenReader& input, std::uint64_t size_hint) { return read_residuals(input, size_hint, fields); });
}

}  // namespace plots
