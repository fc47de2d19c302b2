// Reads arbitrary bytes as a residual file in chunks (their size from the first byte) from a
// file and from a pipe, and sequentially from memory: all must keep the same points and extent
// and end alike. It runs one worker: threads start too slowly for a fuzzer, and the unit tests
// run several.

#include <unistd.h>

#include <cstdint>

#include "fuzz/fuzz_input.h"
#include "fuzz/script_check.h"
#include "imgplot/residual_parallel_reader.h"

using namespace plots;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::size_t chunk_size = data[0] < 16 ? 1 + data[0] : 16 * data[0];  // a few tiny, most longer
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  TokenReader memory(text);
  memory.skip_byte_order_mark();
  const ResidualFields fields{.point_names = data[0] % 3 == 0, .longest_names = data[0] % 3 == 1};
  const ResidualReadResult from_memory = read_residuals(memory, 0, fields);

  const int fd = fuzzing::descriptor_holding(text);
  const ResidualReadResult in_parallel = read_residuals_in_parallel(fd, text.size(), {chunk_size, 1}, fields);
  ::close(fd);
  if (!fuzzing::same_residual_files(from_memory.file, in_parallel.file))
    fuzzing::report_finding("parallel and sequential read differently");
  fuzzing::check_same_ending(from_memory.outcome, in_parallel.outcome);

  // The same through a pipe, read in chunks as it comes.
  if (const int stream = fuzzing::stream_holding(text); stream >= 0) {
    StreamChunks chunks(stream, chunk_size);
    if (data[0] % 2 == 0) chunks.ends_within(chunk_size);  // read ahead first, as the program does
    const auto from_stream = read_residuals_from_stream(chunks, 1, fields);
    ::close(stream);
    if (!fuzzing::same_residual_files(from_memory.file, from_stream.file))
      fuzzing::report_finding("a stream read in chunks and sequentially read differently");
    fuzzing::check_same_ending(from_memory.outcome, from_stream.outcome);
  }
  return 0;
}
