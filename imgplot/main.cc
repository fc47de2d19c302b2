// imgplot: turns a file of image-coordinate residuals into a gnuplot script that draws every
// point with its scaled residual vector.

#include <unistd.h>

#include <optional>
#include <string>

#include "common/cmdline.h"
#include "common/diagnostics.h"
#include "common/input_file.h"
#include "common/output_buffer.h"
#include "common/picture_folder.h"
#include "common/script_header.h"
#include "imgplot/profile.h"
#include "imgplot/residual_file.h"
#include "imgplot/residual_plot.h"
#include "imgplot/residual_statistics.h"

int main(int argc, char** argv) {
  using namespace plots;
  const ToolProfile& profile = kImgplotProfile;
  const PlotOptions options = parse_command_line(argc, argv, profile);
  fail_cleanly_when_out_of_memory(profile, options.input_name);
  const int fd = open_input_or_fail(profile, options.input_name);
  const std::string base_name = derive_image_name(options.input_name);
  if (!options.output_name.empty()) check_picture_folder_or_fail(profile, options.output_name);

  const ResidualReadResult read = read_residual_file(fd, input_size(fd), options.statistics);
  note_reading_done();
  report_read_outcome(profile, read.outcome, options.input_name, options.strict);

  // Gathered while reading, so the key can show them. The table follows the script but is
  // rendered before it: running out of memory for it must come before the first script byte.
  std::optional<ResidualStatistics> statistics;
  std::string table;
  if (options.statistics) {
    statistics = compute_residual_statistics(read.file);
    table = residual_statistics_table(*statistics, read.file, options.input_name);
  }
  const ResidualScriptPlan plan =
      plan_residual_script(read.file, {profile, options, base_name}, statistics ? &*statistics : nullptr);
  for (const PicturePlan& picture : plan.pictures) check_picture_spares_input_or_fail(profile, fd, picture.name);
  OutputBuffer out(STDOUT_FILENO);
  ScriptWriter script{out, profile, options};
  write_residual_script(script, plan, read.file);
  finish_output_or_fail(profile, out);
  write_to_standard_error(table);
  return 0;
}
