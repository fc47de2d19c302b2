#include "script_header.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "common/gnuplot_text.h"
#include "common/number_parsing.h"
#include "common/script_plan.h"

namespace plots {
namespace {

// The value a range end reads as once written: "-0" and "0" are the same end.
double written_value(double value) {
  char text[kMaxNumberChars];
  const std::size_t length = format_number(text, GeneralNumber{value, kRangeDigits});
  double parsed = value;
  parse_real({text, length}, parsed);
  return parsed;
}

double clamp_to_finite(double value) {
  return std::isfinite(value) ? value : std::copysign(std::numeric_limits<double>::max(), value);
}

void write_range_line(OutputBuffer& out, std::string_view prefix, PlotRange range) {
  range = range_as_drawn(range);
  out << prefix << GeneralNumber{range.low, kRangeDigits} << ':' << GeneralNumber{range.high, kRangeDigits} << "]\n";
}

void write_tic_lines(OutputBuffer& out, const TicSteps& steps) {
  if (steps.x > 0) out << "set xtics " << GeneralNumber{steps.x, kRangeDigits} << '\n';
  if (steps.y > 0) out << "set ytics " << GeneralNumber{steps.y, kRangeDigits} << '\n';
}

// gnuplot opens a picture name that begins with "|" as a pipe to a command, and expands a
// leading "~" to the home folder; "./" in front keeps the name the file's own.
std::string shielded_from_expansion(std::string_view name) {
  const bool shield = !name.empty() && (name.front() == '|' || name.front() == '~');
  return std::string(shield ? "./" : "").append(name);
}

}  // namespace

PlotRange range_as_drawn(PlotRange range) {
  // Widening points near the largest double can overflow; gnuplot reads no infinity.
  range.low = clamp_to_finite(range.low);
  range.high = clamp_to_finite(range.high);
  if (written_value(range.low) == written_value(range.high)) {
    // One on each side; more for ends so large that one would not show in their digits.
    const double step = std::max(1.0, std::max(std::fabs(range.low), std::fabs(range.high)) * 1e-10);
    range.low = clamp_to_finite(range.low - step);
    range.high = clamp_to_finite(range.high + step);
  }
  return range;
}

namespace {

std::size_t last_component_start(std::string_view name) {
  const std::size_t slash = name.rfind('/');
  return slash == std::string_view::npos ? 0 : slash + 1;
}

// The last "." of the last path component, its first character too; name.size() for none.
std::size_t last_dot_of_last_component(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  return dot != std::string_view::npos && dot >= last_component_start(name) ? dot : name.size();
}

// A name of the standard input or of an inherited descriptor, such as a pipe: no folder to
// put a picture in.
bool names_an_open_descriptor(std::string_view name) {
  if (name == "/dev/stdin") return true;
  for (const std::string_view folder : {std::string_view("/dev/fd/"), std::string_view("/proc/self/fd/")}) {
    if (!name.starts_with(folder) || name.size() == folder.size()) continue;
    const std::string_view number = name.substr(folder.size());
    if (std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; })) return true;
  }
  return false;
}

}  // namespace

std::string derive_image_name(std::string_view input_name) {
  std::string base(names_an_open_descriptor(input_name) ? input_name.substr(last_component_start(input_name))
                                                        : input_name);
  if (const std::size_t dot = last_dot_of_last_component(base); dot < base.size()) base[dot] = '_';
  return shielded_from_expansion(base);
}

std::size_t extension_start(std::string_view name) {
  const std::size_t dot = last_dot_of_last_component(name);
  return dot == last_component_start(name) ? name.size() : dot;
}

PictureSize picture_size(const ToolProfile& profile, const PlotOptions& options) {
  return options.size ? *options.size
                      : default_picture_size(options.terminal, profile.default_pixels, profile.default_inches);
}

std::string picture_name(const PlotOptions& options, std::string_view base_name) {
  if (!options.output_name.empty()) return shielded_from_expansion(options.output_name);
  return std::string(base_name).append(terminal_info(options.terminal).extension);
}

namespace {

void write_terminal_line(OutputBuffer& out, const ToolProfile& profile, const PlotOptions& options,
                         const std::optional<PictureSize>& canvas) {
  const std::optional<PictureSize>& size = canvas ? canvas : options.size;
  // png and eps keep the lines they have always had, unless a size is asked for.
  if (!size && options.terminal == TerminalKind::png) {
    out << profile.png_terminal_line << '\n';
    return;
  }
  // postscript draws in grey unless told to draw in colour.
  const std::string_view color = draws_in_color(options) ? " color" : "";
  if (!size && options.terminal == TerminalKind::eps) {
    out << "set term postscript eps" << color << '\n';
    return;
  }
  const TerminalInfo& terminal = terminal_info(options.terminal);
  const PictureSize drawn = size ? *size : picture_size(profile, options);
  out << terminal.set_term << " size ";
  if (terminal.size_in_pixels) {
    out << GeneralNumber{std::round(drawn.width), 12} << ", " << GeneralNumber{std::round(drawn.height), 12} << '\n';
  } else {
    out << GeneralNumber{drawn.width, 6} << "in, " << GeneralNumber{drawn.height, 6} << "in";
    if (options.terminal == TerminalKind::eps) out << color;
    out << '\n';
  }
}

void write_output_line(OutputBuffer& out, std::string_view picture) {
  out << "set output '";
  write_quoted_content(out, picture);
  out << "'\n";
}

void write_title_line(OutputBuffer& out, const ToolProfile& profile, const PlotOptions& options,
                      std::string_view image_name) {
  const std::string_view input_name = options.input_name;
  out << profile.title_prefix;
  write_drawn_quoted_content(out, input_name, options.terminal);
  if (!image_name.empty()) {
    out << " - ";
    write_drawn_quoted_content(out, image_name, options.terminal);
  }
  out << '\'';
  const SpecialCharacters& special = enhanced_text_characters(options.terminal);
  write_plain_text_marker(out, needs_plain_text(image_name, special) ? image_name : input_name, special);
  out << '\n';
}

}  // namespace

std::string numbered_picture_name(std::string_view picture, std::size_t number, std::size_t count) {
  const std::size_t digits = std::max<std::size_t>(3, std::to_string(count).size());
  std::string numbered = std::to_string(number);
  numbered.insert(0, digits - numbered.size(), '0');
  const std::size_t at = extension_start(picture);
  return std::string(picture.substr(0, at)).append("_").append(numbered).append(picture.substr(at));
}

void write_script_header(ScriptWriter& script, const PicturePlan& picture) {
  OutputBuffer& out = script.out;
  const ToolProfile& profile = script.profile;
  const PlotOptions& options = script.options;
  write_terminal_line(out, profile, options, picture.canvas);
  if (picture.plain_terminal_text) out << "set termoption noenhanced\n";
  write_output_line(out, picture.name);
  out << "set pointsize " << GeneralNumber{options.point_size} << '\n';
  write_title_line(out, profile, options, picture.image_name);
  out << (picture.x_label_line.empty() ? profile.x_label_line : picture.x_label_line) << '\n'
      << (picture.y_label_line.empty() ? profile.y_label_line : picture.y_label_line) << '\n';
  out << "set format x '%.0f'\n"
         "set format y '%.0f'\n"
         "set key off\n"
         "set grid\n"
         "set datafile missing '?'\n"
         "set style line 1 lt 1 lw 1\n";
  for (const std::string_view line : profile.arrow_style_lines) out << line << '\n';
  for (const std::string& line : picture.style_lines) out << line << '\n';
  out << "set size ratio -1\n";
  write_range_line(out, "set xr [", picture.x_range);
  write_range_line(out, "set yr [", picture.y_range);
  write_tic_lines(out, picture.tic_steps);
}

void write_next_picture(ScriptWriter& script, const PicturePlan& picture) {
  OutputBuffer& out = script.out;
  write_output_line(out, picture.name);
  write_title_line(out, script.profile, script.options, picture.image_name);
  write_range_line(out, "set xr [", picture.x_range);
  write_range_line(out, "set yr [", picture.y_range);
  write_tic_lines(out, picture.tic_steps);
  if (picture.clears_key_before) out << "unset arrow\nunset label\n";
}

}  // namespace plots
