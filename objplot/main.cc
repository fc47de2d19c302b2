// objplot: turns an OPA file of object points into a gnuplot script that draws the X/Y plane.

#include <unistd.h>

#include <string>

#include "common/cmdline.h"
#include "common/messages.h"
#include "common/program_flow.h"
#include "common/script.h"
#include "common/script_output.h"
#include "common/token_reader.h"
#include "objplot/object_plot.h"
#include "objplot/object_ranges.h"
#include "objplot/opa_reader.h"

namespace {

constexpr std::string_view kArrowStyleLines[] = {
    "set style arrow 1 head filled size screen 0.012,15 ls 1",
    "set style arrow 2 head size screen 0.006,90 ls 1",
};

constexpr plots::ToolProfile kProfile{
    .program_name = "objplot",
    .version_text = "version 0.3.0 (03/2008)",
    .build_date = __DATE__,
    .build_time = __TIME__,
    .usage_tail = " [options] opa-file > gp-file\n",
    .argument_line = "  opa-file     OPA filename.\n",
    .point_size_line = "  -pointsize sz    Set point size. Default: 1.0.\n",
    .input_placeholder = "opa-file",
    .default_point_size = 1.0F,
    .cannot_open_message = "Cannot open input object coords. file:",
    .png_terminal_line = "set term png size 1200, 900",
    .title_prefix = "set title 'X/Y-plane - ",
    .x_label_line = "set xlabel 'X (m)'",
    .y_label_line = "set ylabel 'Y (m)'",
    .arrow_style_lines = kArrowStyleLines,
};

}  // namespace

int main(int argc, char** argv) {
  using namespace plots;
  const PlotOptions options = parse_command_line(argc, argv, kProfile);
  const int fd = open_input_or_fail(kProfile, options.input_name);
  const std::string base_name = derive_image_name(options.input_name);

  TokenReader input(fd);
  const OpaReadResult read = read_object_points(input, input_size_hint(fd));
  report_read_outcome(kProfile, read.outcome, options.input_name);
  if (read.list.points.empty()) fail_with(kProfile, messages::kNoObjectPoints, options.input_name);

  const ObjectRanges ranges = compute_object_ranges(read.list.points);
  ScriptOutput out(STDOUT_FILENO);
  write_script_header(out, kProfile, options, base_name, ranges.x, ranges.y);
  write_object_plot(out, read.list, options);
  finish_script_or_fail(kProfile, out);
  return 0;
}
