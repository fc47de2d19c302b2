// Reads arbitrary bytes as a residual file, from memory and again through a file descriptor in
// small blocks: both must keep the same points, extent and ending.

#include <cstdint>

#include "fuzz/fuzz_input.h"
#include "imgplot/residual_reader.h"

using namespace plots;
using fuzzing::same_bits;

namespace {

bool same_files(const ResidualFile& a, const ResidualFile& b) {
  if (a.points.size() != b.points.size() || !same_bits(a.width, b.width) || !same_bits(a.height, b.height))
    return false;
  for (std::size_t i = 0; i < a.points.size(); ++i)
    if (!same_bits(a.points[i].x, b.points[i].x) || !same_bits(a.points[i].y, b.points[i].y) ||
        !same_bits(a.points[i].vx, b.points[i].vx) || !same_bits(a.points[i].vy, b.points[i].vy))
      return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  TokenReader memory(text);
  const ResidualReadResult from_memory = read_residual_file(memory, size);
  if (from_memory.outcome.stopped_early && from_memory.outcome.stopped_at.empty())
    fuzzing::report_finding("stopped at a record without a name");

  const ResidualReadResult from_blocks =
      fuzzing::read_through_blocks(text, [](TokenReader& blocks) { return read_residual_file(blocks); });
  if (!same_files(from_memory.file, from_blocks.file)) fuzzing::report_finding("blocks and memory read differently");
  fuzzing::check_same_ending(from_memory.outcome, from_blocks.outcome);
  return 0;
}
