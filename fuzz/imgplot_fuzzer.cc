// The whole imgplot conversion on arbitrary bytes: options and input name from the first bytes,
// then read, ranges, header and body into memory; the script is checked line by line.

#include <cstdint>
#include <string>

#include "common/output_buffer.h"
#include "common/script_header.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/script_check.h"
#include "imgplot/profile.h"
#include "imgplot/residual_plot.h"
#include "imgplot/residual_reader.h"

using namespace plots;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::ConversionInput input = fuzzing::split_conversion_input(data, size);
  input.options.input_name = input.input_name;
  TokenReader reader(input.file);
  reader.skip_byte_order_mark();
  const ResidualReadResult read = read_residual_file(reader, input.file.size());

  std::string script;
  {
    OutputBuffer out(script);
    write_residual_script(out, kImgplotProfile, input.options, derive_image_name(input.input_name), read.file);
    if (!out.flush()) fuzzing::report_finding("writing to memory failed");
  }
  if (const std::string error = fuzzing::check_residual_script(script, kImgplotProfile, input.options, read.file);
      !error.empty())
    fuzzing::report_finding(error);
  return 0;
}
