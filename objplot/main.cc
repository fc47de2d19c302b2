// objplot: turns an OPA file of object points into a gnuplot script that draws the X/Y plane.

#include <unistd.h>

#include <string>

#include "common/chunked_reading.h"
#include "common/cmdline.h"
#include "common/messages.h"
#include "common/program_flow.h"
#include "common/script.h"
#include "common/script_output.h"
#include "common/token_reader.h"
#include "objplot/object_plot.h"
#include "objplot/opa_parallel_reader.h"
#include "objplot/opa_reader.h"
#include "objplot/profile.h"

int main(int argc, char** argv) {
  using namespace plots;
  const ToolProfile& profile = kObjplotProfile;
  const PlotOptions options = parse_command_line(argc, argv, profile);
  fail_cleanly_when_out_of_memory(profile, options.input_name);
  const int fd = open_input_or_fail(profile, options.input_name);
  const std::string base_name = derive_image_name(options.input_name);

  const std::size_t size = input_size_hint(fd);
  TokenReader input(fd);
  const OpaReadResult read =
      worth_reading_in_chunks(size) ? read_object_points_in_parallel(fd, size) : read_object_points(input, size);
  report_read_outcome(profile, read.outcome, options.input_name);
  if (read.list.points.empty()) fail_with(profile, messages::kNoObjectPoints, options.input_name);

  ScriptOutput out(STDOUT_FILENO);
  write_object_script(out, profile, options, base_name, read.list);
  finish_script_or_fail(profile, out);
  return 0;
}
