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

ResidualFields fields_to_read(const PlotOptions& options) {
  const bool point_names = options.flags_vectors() || (options.statistics && options.window.has_value()) ||
                           !options.point_name.empty() || options.hover;
  return {.point_names = point_names, .longest_names = options.statistics && !point_names};
}

}  // namespace plots
