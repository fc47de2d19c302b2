#pragma once

// A profile for the unit tests of the shared code, with texts of its own so that a test shows
// the shared code reads every one of them from the profile.

#include "common/cli/tool_profile.h"

namespace plots::test_support {

inline constexpr std::string_view kTestArrowStyles[] = {"ARROW ONE", "ARROW TWO"};

inline constexpr ToolProfile kTestProfile{
    .program_name = "testplot",
    .version_text = "version 9.9.9 (12/2026)",
    .build_date = "Dec 22 2026",
    .build_time = "10:11:12",
    .usage_tail = " [options] in-file > gp-file\n",
    .argument_line = "  in-file      ARGUMENT LINE\n",
    .point_size_line = "  POINT SIZE LINE\n",
    .input_placeholder = "in-file",
    .default_point_size = 0.75F,
    .cannot_open_message = "Cannot open test input:",
    .png_terminal_line = "PNG TERMINAL",
    .title_start = "TITLE - ",
    .x_label_line = "X LABEL",
    .y_label_line = "Y LABEL",
    .arrow_style_lines = kTestArrowStyles,
    .arrow_head = "nohead",
    .default_pixels = {640, 480},
    .default_inches = {4, 3},
    .option_set = kObjplotOptions | kImgplotOptions,
};

}  // namespace plots::test_support
