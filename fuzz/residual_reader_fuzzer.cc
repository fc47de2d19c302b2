// Reads arbitrary bytes as a residual file, from memory and again through a file descriptor in
// small blocks: both must keep the same points, extent and ending.

#include <cstdint>

#include "fuzz/fuzz_input.h"
#include "fuzz/script_check.h"
#include "imgplot/residual_reader.h"

using namespace plots;
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  TokenReader memory(text);
  memory.skip_byte_order_mark();
  const ResidualFields fields{.point_names = size % 3 == 0, .longest_names = size % 3 == 1};
  const ResidualReadResult from_memory = read_residuals(memory, size, fields);
  if (from_memory.outcome.stopped_early && from_memory.outcome.stopped_at.empty())
    fuzzing::report_finding("stopped at a record without a name");
  if (const std::string error = fuzzing::check_residual_file(from_memory.file); !error.empty())
    fuzzing::report_finding(error);

  const ResidualReadResult from_blocks =
      fuzzing::read_through_blocks(text, [&](TokenReader& blocks) { return read_residuals(blocks, 0, fields); });
  if (!fuzzing::same_residual_files(from_memory.file, from_blocks.file))
    fuzzing::report_finding("blocks and memory read differently");
  fuzzing::check_same_ending(from_memory.outcome, from_blocks.outcome);
  return 0;
}
