// Reads arbitrary bytes as an OPA file, from memory and again through a file descriptor in
// small blocks: both must keep the same records, and what they keep must be well formed.

#include <cstdint>

#include "fuzz/fuzz_input.h"
#include "fuzz/script_check.h"
#include "objplot/opa_reader.h"

using namespace plots;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  TokenReader memory(text);
  memory.skip_byte_order_mark();
  const OpaReadResult from_memory = read_object_points(memory, size);
  if (const std::string error = fuzzing::check_object_list(from_memory.list); !error.empty())
    fuzzing::report_finding(error);

  const OpaReadResult from_blocks =
      fuzzing::read_through_blocks(text, [](TokenReader& blocks) { return read_object_points(blocks); });
  if (!fuzzing::same_object_lists(from_memory.list, from_blocks.list))
    fuzzing::report_finding("blocks and memory read differently");
  fuzzing::check_same_ending(from_memory.outcome, from_blocks.outcome);
  return 0;
}
