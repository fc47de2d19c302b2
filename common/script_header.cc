#include "script_header.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "common/gnuplot_text.h"
#include "common/number_parsing.h"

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

// gnuplot refuses a range whose two ends are the same, so such a range is opened up.
void write_range_line(OutputBuffer& out, std::string_view prefix, PlotRange range) {
  // Widening points near the largest double can overflow; gnuplot reads no infinity.
  range.low = clamp_to_finite(range.low);
  range.high = clamp_to_finite(range.high);
  if (written_value(range.low) == written_value(range.high)) {
    // One on each side; more for ends so large that one would not show in their digits.
    const double step = std::max(1.0, std::max(std::fabs(range.low), std::fabs(range.high)) * 1e-10);
    range.low = clamp_to_finite(range.low - step);
    range.high = clamp_to_finite(range.high + step);
  }
  out << prefix << GeneralNumber{range.low, kRangeDigits} << ':' << GeneralNumber{range.high, kRangeDigits} << "]\n";
}

}  // namespace

std::string derive_image_name(std::string_view input_name) {
  std::string base(input_name);
  const std::size_t component = base.rfind('/') == std::string::npos ? 0 : base.rfind('/') + 1;
  const std::size_t dot = base.rfind('.');
  if (dot != std::string::npos && dot >= component) base[dot] = '_';
  if (base.starts_with('|')) base.insert(0, "./");
  return base;
}

void write_script_header(OutputBuffer& out, const ToolProfile& profile, const PlotOptions& options,
                         std::string_view base_name, PlotRange x_range, PlotRange y_range) {
  const bool png = options.terminal == TerminalKind::png;
  out << (png ? profile.png_terminal_line : "set term postscript eps") << '\n';
  out << "set output '";
  write_quoted_content(out, base_name);
  out << (png ? ".png" : ".eps") << "'\n";
  out << "set pointsize " << GeneralNumber{options.point_size} << '\n';
  out << profile.title_prefix;
  write_quoted_content(out, options.input_name);
  out << '\'';
  write_plain_text_marker(out, options.input_name);
  out << '\n';
  out << profile.x_label_line << '\n' << profile.y_label_line << '\n';
  out << "set format x '%.0f'\n"
         "set format y '%.0f'\n"
         "set key off\n"
         "set grid\n"
         "set datafile missing '?'\n"
         "set style line 1 lt 1 lw 1\n";
  for (const std::string_view line : profile.arrow_style_lines) out << line << '\n';
  out << "set size ratio -1\n";
  write_range_line(out, "set xr [", x_range);
  write_range_line(out, "set yr [", y_range);
}

}  // namespace plots
