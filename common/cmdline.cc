#include "cmdline.h"

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

#include "decimal.h"
#include "messages.h"

namespace plots {
namespace {

// Standard error gets each text in one write, so a line is never split.
void write_to_stderr(std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(STDERR_FILENO, text.data(), text.size());
    if (written <= 0) {
      if (written < 0 && errno == EINTR) continue;
      return;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

std::string diagnostic_line(const ToolProfile& profile, std::string_view message, std::string_view argument) {
  std::string line;
  line.append(profile.program_name).append(": ").append(message).append(" ").append(argument).append("\n");
  return line;
}

bool has_line_break(std::string_view text) {
  return text.find_first_of("\n\r") != std::string_view::npos;
}

// The largest double that does not round to infinity when narrowed to a float.
constexpr double kFloatOverflowThreshold = 0x1.ffffffp127;

struct ArgumentWalk {
  int argc;
  const char* const* argv;
  const ToolProfile& profile;
  int index = 1;

  // The values of an option follow it; each is taken whatever it looks like.
  void require_values(std::string_view option, int count) {
    if (argc - 1 - index < count) fail_with(profile, messages::kMissingValue, option);
  }
  std::string_view next_value() { return argv[++index]; }

  double real_value(std::string_view text) {
    const double value = convert_option_value(text);
    if (!std::isfinite(value)) fail_with(profile, messages::kIllegalArgument, text);
    return value;
  }

  float single_value(std::string_view text) {
    const double value = real_value(text);
    if (std::fabs(value) >= kFloatOverflowThreshold) fail_with(profile, messages::kIllegalArgument, text);
    return static_cast<float>(value);
  }
};

}  // namespace

double convert_option_value(std::string_view text) {
  const std::size_t start = text.find_first_not_of(" \t\n\v\f\r");
  if (start == std::string_view::npos) return 0.0;
  double value = 0.0;
  const NumberParse parsed = parse_real(text.substr(start), value);
  if (parsed.status == NumberStatus::out_of_range) return text[start] == '-' ? -HUGE_VAL : HUGE_VAL;
  return parsed.status == NumberStatus::ok ? value : 0.0;
}

PlotOptions parse_command_line(int argc, const char* const* argv, const ToolProfile& profile) {
  if (argc == 1) fail_usage(profile, 1);

  PlotOptions options;
  options.point_size = profile.default_point_size;
  bool have_input = false;
  ArgumentWalk walk{argc, argv, profile};
  for (; walk.index < argc; ++walk.index) {
    const std::string_view argument = argv[walk.index];
    if (!argument.starts_with('-')) {
      if (have_input) fail_with(profile, messages::kTooManyArguments, argument);
      options.input_name = argument;
      have_input = true;
    } else if (argument == "-help") {
      fail_usage(profile, 0);
    } else if (argument == "-offset") {
      walk.require_values(argument, 2);
      options.label_offset_x = walk.single_value(walk.next_value());
      options.label_offset_y = walk.single_value(walk.next_value());
    } else if (argument == "-pointsize") {
      walk.require_values(argument, 1);
      options.point_size = walk.single_value(walk.next_value());
    } else if (argument == "-vscale") {
      walk.require_values(argument, 1);
      options.vector_scale = walk.real_value(walk.next_value());
    } else if (argument == "-term") {
      walk.require_values(argument, 1);
      const std::string_view terminal = walk.next_value();
      if (terminal == "png") {
        options.terminal = TerminalKind::png;
      } else if (terminal == "eps") {
        options.terminal = TerminalKind::eps;
      } else {
        fail_with(profile, messages::kIllegalArgument, terminal);
      }
    } else if (argument == "-version") {
      print_version(profile);
    } else {
      fail_with(profile, messages::kIllegalOption, argument);
    }
  }

  if (!have_input) fail_with(profile, messages::kMissingArgument, profile.input_placeholder);
  // A line break in the name would split the output line of the script in two.
  if (has_line_break(options.input_name))
    fail_with(profile, messages::kUnsupportedFileNameCharacter, options.input_name);
  return options;
}

void fail_usage(const ToolProfile& profile, int status) {
  std::string text;
  text.append("Usage: ").append(profile.program_name).append(profile.usage_tail);
  text.append("Arguments:\n").append(profile.argument_line);
  text.append("  gp-file      Gnuplot filename.\n");
  text.append("Options:\n");
  text.append("  -help            Show this text.\n");
  text.append(profile.point_size_line);
  text.append("  -offset x y      Set label offset. Default: 0.5 0.5.\n");
  text.append("  -vscale sc       Set vector scale factor. Default: 20.\n");
  text.append("  -term <term>     Set terminal type = {png | eps}. Default: png.\n");
  text.append("  -version         Show program version.\n");
  write_to_stderr(text);
  std::exit(status);
}

void fail_with(const ToolProfile& profile, std::string_view message, std::string_view argument) {
  write_to_stderr(diagnostic_line(profile, message, argument));
  std::exit(1);
}

void warn_with(const ToolProfile& profile, std::string_view message, std::string_view argument) {
  write_to_stderr(diagnostic_line(profile, message, argument));
}

void print_version(const ToolProfile& profile) {
  std::string line;
  line.append(profile.program_name).append(" ").append(profile.version_text).append(" compiled ");
  line.append(profile.build_date).append(" ").append(profile.build_time).append("\n");
  write_to_stderr(line);
  std::exit(0);
}

}  // namespace plots
