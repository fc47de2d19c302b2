#include "profile.h"

namespace plots {
namespace {

// ArrowStyle::vector and ArrowStyle::height_bar, which every script defines.
constexpr std::string_view kArrowStyleLines[] = {
    "set style arrow 1 head filled size screen 0.012,15 ls 1",
    "set style arrow 2 head size screen 0.006,90 ls 1",
};

}  // namespace

const ToolProfile kObjplotProfile{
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
    .title_start = "X/Y-plane - ",
    .x_label_line = "set xlabel 'X (m)'",
    .y_label_line = "set ylabel 'Y (m)'",
    .arrow_style_lines = kArrowStyleLines,
    .arrow_head = "head filled size screen 0.012,15",
    .default_pixels = {1200, 900},
    .default_inches = {8, 6},
    .option_set = kObjplotOptions,
};

}  // namespace plots
