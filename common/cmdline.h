#pragma once

#include <string_view>

#include "tool_profile.h"

namespace plots {

enum class TerminalKind { png = 0, eps = 1 };

// The parsed command line.
struct PlotOptions {
  float point_size = 1.0F;
  float label_offset_x = 0.5F;
  float label_offset_y = 0.5F;
  double vector_scale = 20.0;
  TerminalKind terminal = TerminalKind::png;
  std::string_view input_name;  // points into the argument vector
};

// Returns the options when the run is to go on; in every other case it writes the usage text,
// the version line or a diagnostic and ends the process. The returned input name is never
// missing and holds no line break.
PlotOptions parse_command_line(int argc, const char* const* argv, const ToolProfile& profile);

// Writes the usage text to standard error and ends the process with status.
[[noreturn]] void fail_usage(const ToolProfile& profile, int status);

// Writes "NAME: MESSAGE ARGUMENT" to standard error and ends the process with status 1.
[[noreturn]] void fail_with(const ToolProfile& profile, std::string_view message, std::string_view argument);

// Writes the version line to standard error and ends the process with status 0.
[[noreturn]] void print_version(const ToolProfile& profile);

// Writes "NAME: MESSAGE ARGUMENT" to standard error and goes on.
void warn_with(const ToolProfile& profile, std::string_view message, std::string_view argument);

// The lenient conversion of option values: leading white space skipped, the longest decimal
// prefix taken, 0 when there is none. May give an infinity (1e999); the caller rejects it.
double convert_option_value(std::string_view text);

}  // namespace plots
