// The whole objplot conversion on arbitrary bytes: options and input name from the first bytes,
// then read, ranges, header and body into memory; the script is checked line by line.

#include <cstdint>
#include <string>

#include "common/output_buffer.h"
#include "common/script_header.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/script_check.h"
#include "objplot/object_plot.h"
#include "objplot/opa_reader.h"
#include "objplot/profile.h"

using namespace plots;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::ConversionInput input = fuzzing::split_conversion_input(data, size);
  input.options.input_name = input.input_name;
  TokenReader reader(input.file);
  reader.skip_byte_order_mark();
  const OpaReadResult read = read_object_points(reader, input.file.size());
  if (read.list.points.empty()) return 0;  // the program reports that and writes nothing

  std::string script;
  {
    OutputBuffer out(script);
    write_object_script(out, kObjplotProfile, input.options, derive_image_name(input.input_name), read.list);
    if (!out.flush()) fuzzing::report_finding("writing to memory failed");
  }
  if (const std::string error = fuzzing::check_object_script(script, kObjplotProfile, input.options, read.list);
      !error.empty())
    fuzzing::report_finding(error);
  return 0;
}
