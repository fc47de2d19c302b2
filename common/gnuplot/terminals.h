#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace plots {

// The gnuplot terminals a script can draw with, and what each means for the script: its "set
// term" line, the picture's extension and the unit of its size, and the size of its default
// font's character cell (as gnuplot itself reckons it when it lays out a picture).

enum class TerminalKind { png = 0, eps = 1, svg = 2, pdf = 3, pngcairo = 4 };

// A picture's width and height, in the terminal's unit.
struct PictureSize {
  double width;
  double height;
};

struct TerminalInfo {
  TerminalKind kind;
  std::string_view name;      // as -term takes it: "png"
  std::string_view set_term;  // the start of the terminal line: "set term png"
  std::string_view extension;
  bool size_in_pixels;    // else in inches
  PictureSize character;  // the default font's cell, in the same unit
  // The characters its enhanced text mode would not show as themselves: a label or title that
  // holds one is written noenhanced. postscript and svg also take a backslash for the start of
  // an escape.
  std::string_view enhanced_characters;
  double smallest_side;  // of a picture -size takes, in the terminal's unit
};

// Every terminal, in the order of TerminalKind.
const TerminalInfo& terminal_info(TerminalKind kind);

// The terminal -term names; none for any other word.
std::optional<TerminalKind> terminal_named(std::string_view name);

// The names -term takes, in the order of TerminalKind.
std::vector<std::string_view> terminal_names();

// The size a terminal draws at when none is asked for: postscript eps at gnuplot's own 5 by
// 3.5 inches, pdf at the program's inches, the others at the program's pixels.
PictureSize default_picture_size(TerminalKind kind, PictureSize pixels, PictureSize inches);

}  // namespace plots
