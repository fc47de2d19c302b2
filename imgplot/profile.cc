#include "profile.h"

namespace plots {
namespace {

// ArrowStyle::vector, which every script defines.
constexpr std::string_view kArrowStyleLines[] = {"set style arrow 1 nohead ls 1"};

}  // namespace

const ToolProfile kImgplotProfile{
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
    .title_start = "Residuals of image coordinates - ",
    .x_label_line = "set xlabel 'x (um)'",
    .y_label_line = "set ylabel 'y (um)'",
    .arrow_style_lines = kArrowStyleLines,
    .arrow_head = "nohead",
    .default_pixels = {900, 900},
    .default_inches = {6, 6},
    .option_set = kImgplotOptions,
};

}  // namespace plots
