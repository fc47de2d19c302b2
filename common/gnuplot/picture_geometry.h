#pragma once

#include "common/gnuplot/plot_range.h"
#include "common/gnuplot/terminals.h"

namespace plots {

// Where gnuplot draws the graph of a picture, estimated from what these scripts set: the
// title above (three character lines), the x tic labels and the x label below (3.2 lines), the
// y tic labels, the y label and four characters more on the left, three characters on the
// right (or the margin set, right_characters wide; the bottom margin bottom_lines high where it
// is set); of what is left, `set size ratio -1` takes the largest box of the
// ranges' aspect, centred. Measured against gnuplot 5.4 for png and eps, within a pixel; a little generous where it is
// not exact (tic labels are taken as wide as the wider range end).
struct PictureGeometry {
  PictureSize picture;    // in the terminal's unit
  PictureSize character;  // the default font's cell, in the same unit
  double graph_left = 0;
  double graph_bottom = 0;
  double graph_width = 0;
  double graph_height = 0;
};

// A picture's ranges as gnuplot draws them, and where its graph lies.
struct PictureFrame {
  PlotRange x;
  PlotRange y;
  PictureGeometry geometry;
};

inline constexpr double kDefaultRightCharacters = 3;
inline constexpr double kDefaultBottomLines = 3.2;
PictureGeometry estimate_picture_geometry(TerminalKind terminal, PictureSize picture, PlotRange x, PlotRange y,
                                          double right_characters = kDefaultRightCharacters,
                                          double bottom_lines = kDefaultBottomLines);

// The canvas on which a graph of these ranges fills the picture but for its margins (those
// estimate_picture_geometry takes): its larger side that of `usual`, the other as the ranges'
// shape asks, but never below a quarter of the larger (a long strip stays readable); whole
// pixels, or inches to a hundredth.
PictureSize fitted_canvas(TerminalKind terminal, PictureSize usual, PlotRange x, PlotRange y,
                          double right_characters = kDefaultRightCharacters, double bottom_lines = kDefaultBottomLines);

// The characters '%.0f' writes value with: the width gnuplot gives its tic labels.
int tic_label_characters(double value);

}  // namespace plots
