/*
 * Writes the gnuplot commands that set up a picture: the full set in write_script_header, and in
 * write_next_picture only what changes, since gnuplot keeps a setting until it is set again. Both
 * share the helpers for output, title, range and tic lines, and take the names and drawn ranges
 * ready-made from the picture plan.
 */
#include "script_header.h"

#include <string>

#include "common/gnuplot/gnuplot_text.h"
#include "common/plan/script_plan.h"

namespace plots {
namespace {

// The prefix brings the opening bracket. The ends are written as given, so a range has to arrive
// finite and not empty, as gnuplot takes neither an infinity nor equal ends.
void write_range_line(OutputBuffer& out, std::string_view prefix, PlotRange range) {
  out << prefix << GeneralNumber{range.low, kRangeDigits} << ':' << GeneralNumber{range.high, kRangeDigits} << "]\n";
}

// The y range from its top down with -ydown, as pixel coordinates run.
PlotRange y_as_drawn(PlotRange range, const PlotOptions& options) {
  return options.y_down ? PlotRange{range.high, range.low} : range;
}

// A step of 0 writes no line for its axis.
void write_tic_lines(OutputBuffer& out, const TicSteps& steps) {
  if (steps.x > 0) out << "set xtics " << GeneralNumber{steps.x, kRangeDigits} << '\n';
  if (steps.y > 0) out << "set ytics " << GeneralNumber{steps.y, kRangeDigits} << '\n';
}

void write_output_line(OutputBuffer& out, std::string_view picture) {
  out << "set output '";
  write_quoted_content(out, picture);
  out << "'\n";
}

void write_title_line(OutputBuffer& out, const ToolProfile& profile, const PlotOptions& options,
                      std::string_view image_name) {
  const std::string_view input_name = options.input_name;
  out << "set title '" << profile.title_start;
  write_drawn_quoted_content(out, input_name, options.terminal);
  if (!image_name.empty()) {
    out << " - ";
    write_drawn_quoted_content(out, image_name, options.terminal);
  }
  out << '\'';
  const SpecialCharacters& special = enhanced_text_characters(options.terminal);
  // One marker serves the whole title, so either name can call for it: the image's name is passed
  // on if it needs plain text, else the input's.
  write_plain_text_marker(out, needs_plain_text(image_name, special) ? image_name : input_name, special);
  out << '\n';
}

}  // namespace

void write_script_header(ScriptOutput& script, const PicturePlan& picture) {
  OutputBuffer& out = script.out;
  const ToolProfile& profile = script.profile;
  const PlotOptions& options = script.options;
  // The terminal goes first: termoption changes the terminal in force, and gnuplot wants it chosen
  // before the output is opened.
  out << picture.terminal_line << '\n';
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
  write_range_line(out, "set xr [", picture.x_drawn);
  // With y_down a range of 0 to 100 goes out as [100:0], which makes gnuplot draw the axis
  // downwards.
  write_range_line(out, "set yr [", y_as_drawn(picture.y_drawn, options));
  write_tic_lines(out, picture.tic_steps);
}

void write_next_picture(ScriptOutput& script, const PicturePlan& picture) {
  OutputBuffer& out = script.out;
  write_output_line(out, picture.name);
  write_title_line(out, script.profile, script.options, picture.image_name);
  write_range_line(out, "set xr [", picture.x_drawn);
  write_range_line(out, "set yr [", y_as_drawn(picture.y_drawn, script.options));
  write_tic_lines(out, picture.tic_steps);
  // Arrows and labels outlive a plot in gnuplot, so those of the picture before would be drawn
  // again.
  if (picture.clears_key_before) out << "unset arrow\nunset label\n";
}

}  // namespace plots
