// imgplot: turns a file of image-coordinate residuals into a gnuplot script that draws every
// point with its scaled residual vector.

#include <unistd.h>

#include <string>

#include "common/cmdline.h"
#include "common/program_flow.h"
#include "common/script.h"
#include "common/script_output.h"
#include "common/token_reader.h"
#include "imgplot/residual_plot.h"
#include "imgplot/residual_reader.h"

namespace {

constexpr std::string_view kArrowStyleLines[] = {"set style arrow 1 nohead ls 1"};

constexpr plots::ToolProfile kProfile{
    .program_name = "imgplot",
    .version_text = "version 0.1.0 (03/2008)",
    .build_date = __DATE__,
    .build_time = __TIME__,
    .usage_tail = " [options] res-file > gp-file\n",
    .argument_line = "  res-file     Residuals of image coords. filename.\n",
    .point_size_line = "  -pointsize sz    Set point size. Default: 0.2.\n",
    .input_placeholder = "res-file",
    .default_point_size = 0.2F,
    .cannot_open_message = "Cannot open input image point residuals file:",
    .png_terminal_line = "set term png size 900, 900",
    .title_prefix = "set title 'Residuals of image coordinates - ",
    .x_label_line = "set xlabel 'x (um)'",
    .y_label_line = "set ylabel 'y (um)'",
    .arrow_style_lines = kArrowStyleLines,
};

}  // namespace

int main(int argc, char** argv) {
  using namespace plots;
  const PlotOptions options = parse_command_line(argc, argv, kProfile);
  const int fd = open_input_or_fail(kProfile, options.input_name);
  const std::string base_name = derive_image_name(options.input_name);

  TokenReader input(fd);
  const ResidualReadResult read = read_residual_file(input, input_size_hint(fd));
  report_read_outcome(kProfile, read.outcome, options.input_name);

  // The frame is the last block's image area, centred on the principal point.
  const ResidualFile& file = read.file;
  const PlotRange x_range{file.width * -0.5, file.width * 0.5};
  const PlotRange y_range{file.height * -0.5, file.height * 0.5};
  ScriptOutput out(STDOUT_FILENO);
  write_script_header(out, kProfile, options, base_name, x_range, y_range);
  write_residual_plot(out, file.points, options);
  finish_script_or_fail(kProfile, out);
  return 0;
}
