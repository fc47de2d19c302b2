// objplot: turns an OPA file of object points into a gnuplot script that draws the X/Y plane.

#include <unistd.h>

#include <optional>
#include <string>

#include "common/cmdline.h"
#include "common/diagnostics.h"
#include "common/input_file.h"
#include "common/output_buffer.h"
#include "common/picture_folder.h"
#include "common/script_header.h"
#include "common/worker_threads.h"
#include "objplot/object_plot.h"
#include "objplot/object_statistics.h"
#include "objplot/opa_file.h"
#include "objplot/profile.h"

int main(int argc, char** argv) {
  using namespace plots;
  const ToolProfile& profile = kObjplotProfile;
  const PlotOptions options = parse_command_line(argc, argv, profile);
  fail_cleanly_when_out_of_memory(profile, options.input_name);
  const int fd = open_input_or_fail(profile, options.input_name);
  const std::string base_name = derive_image_name(options.input_name);
  if (!options.output_name.empty()) check_picture_folder_or_fail(profile, options.output_name);

  const OpaReadResult read = read_opa_file(fd, input_size(fd));
  report_read_outcome(profile, read.outcome, options.input_name, options.strict);
  if (read.list.points.empty()) fail_with(profile, messages::kNoObjectPoints, options.input_name);
  check_picture_spares_input_or_fail(profile, fd, picture_name(options, base_name));

  // The key shows the statistics, so then they come first; else they are worked out on a thread
  // of their own while the script is written.
  std::optional<ObjectStatistics> statistics;
  if (options.statistics) statistics.emplace();
  const bool statistics_first = statistics && options.legend;
  if (statistics_first) *statistics = compute_object_statistics(read.list);
  OutputBuffer out(STDOUT_FILENO);
  const auto write = [&] {
    write_object_script(out, profile, options, base_name, read.list, statistics_first ? &*statistics : nullptr);
  };
  if (statistics && !statistics_first) {
    run_beside([&] { *statistics = compute_object_statistics(read.list); }, write);
  } else {
    write();
  }
  finish_output_or_fail(profile, out);
  if (statistics) write_to_standard_error(object_statistics_table(*statistics, options.input_name));
  return 0;
}
