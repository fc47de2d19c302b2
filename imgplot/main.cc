// imgplot: turns a file of image-coordinate residuals into a gnuplot script that draws every
// point with its scaled residual vector.

#include <unistd.h>

#include <string>

#include "common/chunked_reading.h"
#include "common/cmdline.h"
#include "common/program_flow.h"
#include "common/script.h"
#include "common/script_output.h"
#include "common/token_reader.h"
#include "imgplot/profile.h"
#include "imgplot/residual_parallel_reader.h"
#include "imgplot/residual_plot.h"
#include "imgplot/residual_reader.h"

int main(int argc, char** argv) {
  using namespace plots;
  const ToolProfile& profile = kImgplotProfile;
  const PlotOptions options = parse_command_line(argc, argv, profile);
  fail_cleanly_when_out_of_memory(profile, options.input_name);
  const int fd = open_input_or_fail(profile, options.input_name);
  const std::string base_name = derive_image_name(options.input_name);

  const std::size_t size = input_size_hint(fd);
  TokenReader input(fd);
  const ResidualReadResult read =
      worth_reading_in_chunks(size) ? read_residual_file_in_parallel(fd, size) : read_residual_file(input, size);
  report_read_outcome(profile, read.outcome, options.input_name);

  ScriptOutput out(STDOUT_FILENO);
  write_residual_script(out, profile, options, base_name, read.file);
  finish_script_or_fail(profile, out);
  return 0;
}
