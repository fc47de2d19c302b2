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
  note_reading_done();
  report_read_outcome(profile, read.outcome, options.input_name, options.strict);
  if (read.list.points.empty()) fail_with(profile, messages::kNoObjectPoints, options.input_name);

  // The table is rendered before the first script byte: running out of memory for it must
  // come before the script.
  std::optional<ObjectStatistics> statistics;
  std::string table;
  if (options.statistics) {
    statistics = compute_object_statistics(read.list);
    table = object_statistics_table(*statistics, options.input_name);
  }
  const ObjectScriptPlan plan =
      plan_object_script(read.list, {profile, options, base_name}, statistics ? &*statistics : nullptr);
  check_picture_spares_input_or_fail(profile, fd, plan.picture.name);
  OutputBuffer out(STDOUT_FILENO);
  ScriptWriter script{out, profile, options};
  write_object_script(script, plan, read.list);
  finish_output_or_fail(profile, out);
  write_to_standard_error(table);
  return 0;
}
