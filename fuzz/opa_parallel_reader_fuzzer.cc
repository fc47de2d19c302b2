// Reads arbitrary bytes as an OPA file in chunks (their size from the first byte) from a
// file and from a pipe, and sequentially from memory: all must keep the same records
// and end alike. It runs one worker: threads start too slowly for a fuzzer, and the unit tests
// run several.

#include <unistd.h>

#include <cstdint>

#include "fuzz/fuzz_input.h"
#include "fuzz/script_check.h"
#include "objplot/opa_parallel_reader.h"

using namespace plots;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::size_t chunk_size = data[0] < 16 ? 1 + data[0] : 16 * data[0];  // a few tiny, most longer
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  TokenReader memory(text);
  memory.skip_byte_order_mark();
  const OpaReadResult from_memory = read_object_points(memory);

  const int fd = fuzzing::descriptor_holding(text);
  const OpaReadResult in_parallel = read_object_points_in_parallel(fd, text.size(), {chunk_size, 1});
  ::close(fd);
  if (!fuzzing::same_object_lists(from_memory.list, in_parallel.list))
    fuzzing::report_finding("parallel and sequential read differently");
  fuzzing::check_same_ending(from_memory.outcome, in_parallel.outcome);

  // The same through a pipe, read in chunks as it comes.
  if (const int stream = fuzzing::stream_holding(text); stream >= 0) {
    StreamChunks chunks(stream, chunk_size);
    if (data[0] % 2 == 0) chunks.ends_within(chunk_size);  // read ahead first, as the program does
    const auto from_stream = read_object_points_from_stream(chunks, 1);
    ::close(stream);
    if (!fuzzing::same_object_lists(from_memory.list, from_stream.list))
      fuzzing::report_finding("a stream read in chunks and sequentially read differently");
    fuzzing::check_same_ending(from_memory.outcome, from_stream.outcome);
  }
  return 0;
}
