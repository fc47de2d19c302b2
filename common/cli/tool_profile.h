#pragma once

#include <span>
#include <string_view>

#include "common/gnuplot/terminals.h"

namespace plots {

// The options of the shared table a program takes: those of both, and those of one program.
enum ProgramOptions : unsigned { kObjplotOptions = 1, kImgplotOptions = 2 };

// The constant texts and defaults that make one program of the pair what it is. Each program
// defines one instance in its profile.cc; the shared code reads it and never asks which
// program it serves.
struct ToolProfile {
  std::string_view program_name;
  std::string_view version_text;
  std::string_view build_date;  // "Mar  5 2008", fixed when the program itself is built
  std::string_view build_time;  // "22:01:22"
  std::string_view usage_tail;  // rest of the usage line after the name, with its line end
  std::string_view argument_line;
  std::string_view point_size_line;
  std::string_view input_placeholder;  // the input's name in the usage line: "opa-file"
  float default_point_size;
  std::string_view cannot_open_message;
  std::string_view png_terminal_line;
  std::string_view title_start;  // the title's text before the input's name
  std::string_view x_label_line;
  std::string_view y_label_line;
  std::span<const std::string_view> arrow_style_lines;
  std::string_view arrow_head;  // how the vectors end, for the styles that draw them otherwise
  // The picture's size on the terminals other than png and eps, which keep the lines above.
  PictureSize default_pixels;
  PictureSize default_inches;
  // Which options of the shared table this program takes (ProgramOptions bits).
  unsigned option_set = 0;
};

}  // namespace plots
