/*
 * Turns the argument vector into PlotOptions in one pass from left to right, or ends the process
 * at the first argument it cannot take. ArgumentWalk holds the position in the vector and converts
 * the values that follow an option; parse_command_line picks the option and stores the result.
 * Checks that depend on several arguments, such as the size limits of the chosen terminal, wait
 * until the pass is over. Names are kept as views into argv, which has to outlive the options.
 */
#include "cmdline.h"

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

#include "common/diagnostics.h"
#include "common/number_parsing.h"
#include "common/white_space.h"

namespace plots {
namespace {

bool has_line_break(std::string_view text) {
  return text.find_first_of("\n\r") != std::string_view::npos;
}

// The largest double that does not round to infinity when narrowed to a float.
constexpr double kFloatOverflowThreshold = 0x1.ffffffp127;

// index stands on the last argument taken. next_value moves it on before reading and relies on
// require_values having counted the values first.
struct ArgumentWalk {
  int argc;
  const char* const* argv;
  const ToolProfile& profile;
  int index = 1;

  // The values of an option follow it; each is taken whatever it looks like.
  void require_values(std::string_view option, int count) {
    // For "prog -offset 1", argc is 3 and index is 1, so one value is left where two are needed.
    if (argc - 1 - index < count) fail_with(profile, messages::kMissingValue, option);
  }
  std::string_view next_value() { return argv[++index]; }

  double real_value(std::string_view text) {
    const double value = convert_option_value(text);
    // An overflowing text such as 1e999 arrives here as an infinity.
    if (!std::isfinite(value)) fail_with(profile, messages::kIllegalArgument, text);
    return value;
  }

  // A picture's width or height: positive and finite.
  double size_value(std::string_view text) {
    const double value = real_value(text);
    if (!(value > 0)) fail_with(profile, messages::kIllegalArgument, text);
    return value;
  }

  float single_value(std::string_view text) {
    const double value = real_value(text);
    // The threshold lies halfway between the largest float and 2^128, and the tie itself rounds to
    // infinity, so an equal value is refused too.
    if (std::fabs(value) >= kFloatOverflowThreshold) fail_with(profile, messages::kIllegalArgument, text);
    return static_cast<float>(value);
  }
};

}  // namespace

double convert_option_value(std::string_view text) {
  const std::size_t start = text.find_first_not_of(kWhiteSpaceCharacters);
  if (start == std::string_view::npos) return 0.0;
  double value = 0.0;
  const NumberParse parsed = parse_real(text.substr(start), value);
  // The sign is taken from the text: "-1e999" gives -HUGE_VAL, which real_value then refuses.
  if (parsed.status == NumberStatus::out_of_range) return text[start] == '-' ? -HUGE_VAL : HUGE_VAL;
  return parsed.status == NumberStatus::ok ? value : 0.0;
}

PlotOptions parse_command_line(int argc, const char* const* argv, const ToolProfile& profile) {
  if (argc == 1) fail_usage(profile, 1);

  PlotOptions options;
  options.point_size = profile.default_point_size;
  bool have_input = false;
  // The size as typed, kept for the diagnostic after the loop, when options.size holds only
  // numbers.
  std::string_view size_texts[2];
  ArgumentWalk walk{argc, argv, profile};
  // Options with values advance index themselves, and the loop's step then moves past the last
  // value. When such an option is repeated, the later values win.
  for (; walk.index < argc; ++walk.index) {
    const std::string_view argument = argv[walk.index];
    // A lone "-" counts as an option and is refused as illegal. An empty argument counts as an
    // input name, so have_input, not the name, tells whether one was given.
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
      // The later of -vscale and -autoscale decides; -autoscale leaves the stored scale as it is.
      options.automatic_scale = false;
    } else if (argument == "-autoscale") {
      options.automatic_scale = true;
    } else if (argument == "-legend") {
      options.legend = true;
    } else if (argument == "-stats") {
      options.statistics = true;
    } else if (argument == "-term") {
      walk.require_values(argument, 1);
      const std::string_view terminal = walk.next_value();
      const std::optional<TerminalKind> kind = terminal_named(terminal);
      if (!kind) fail_with(profile, messages::kIllegalArgument, terminal);
      options.terminal = *kind;
    } else if (argument == "-size") {
      walk.require_values(argument, 2);
      const std::string_view width = walk.next_value();
      const std::string_view height = walk.next_value();
      options.size = PictureSize{walk.size_value(width), walk.size_value(height)};
      size_texts[0] = width;
      size_texts[1] = height;
    } else if (argument == "-output") {
      walk.require_values(argument, 1);
      options.output_name = walk.next_value();
      // Refused here because the checks after the loop let an empty name pass.
      if (options.output_name.empty()) fail_with(profile, messages::kIllegalArgument, options.output_name);
    } else if (argument == "-perimage" && profile.takes_per_image) {
      // Without takes_per_image in the profile this option ends in the illegal option branch, as
      // -labels does without takes_labels.
      options.per_image = true;
    } else if (argument == "-labels" && profile.takes_labels) {
      walk.require_values(argument, 1);
      const std::string_view mode = walk.next_value();
      if (mode == "all") {
        options.labels = LabelMode::all;
      } else if (mode == "none") {
        options.labels = LabelMode::none;
      } else if (mode == "auto") {
        options.labels = LabelMode::automatic;
      } else {
        fail_with(profile, messages::kIllegalArgument, mode);
      }
    } else if (argument == "-strict") {
      options.strict = true;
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
  // gnuplot opens a picture name that begins with "|" as a pipe to a command.
  if (has_line_break(options.output_name) || options.output_name.starts_with('|'))
    fail_with(profile, messages::kUnsupportedFileNameCharacter, options.output_name);
  // Only sizes that gnuplot draws as asked: beyond them it quietly draws another size, or
  // none. A size in pixels is a whole number of them.
  if (options.size) {
    // Settled only after the loop, since -term may follow -size.
    const bool pixels = terminal_info(options.terminal).size_in_pixels;
    const double sides[] = {options.size->width, options.size->height};
    for (int side = 0; side < 2; ++side) {
      // Rounding serves the comparison only: 640.4 pixels are judged as 640, while options.size
      // keeps 640.4.
      const double value = pixels ? std::round(sides[side]) : sides[side];
      if (!(value >= (pixels ? kSmallestPixels : kSmallestInches) &&
            value <= (pixels ? kLargestPixels : kLargestInches)))
        fail_with(profile, messages::kIllegalArgument, size_texts[side]);
    }
  }
  return options;
}

}  // namespace plots
