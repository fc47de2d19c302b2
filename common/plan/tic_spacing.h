#pragma once

#include "common/gnuplot/picture_geometry.h"

namespace plots {

// Tics whose labels do not run together. gnuplot chooses its tics from an axis' range alone
// (about twenty a decade, rounded), so on a narrow graph or with long labels (UTM coordinates
// on an eps picture of its default size) their labels ('%.0f') overlap. A picture laid out
// with a panel or as a sheet gets steps of its own: gnuplot's, or the smallest round one (1, 2
// or 5 times a power of ten) at which no two labels overlap, each as wide as its characters are
// in the widest of the fonts gnuplot may use and a character apart across, or a line and a half
// apart up, whichever is larger.
struct TicSteps {
  double x = 0;  // 0 where the range gives none
  double y = 0;
};
TicSteps tic_steps(const PictureFrame& frame);

// The step along an axis across, of the range over `length` with characters `character` wide.
double tic_step_across(PlotRange range, double length, double character);

// The step gnuplot 5.4 takes for a range of this span of its own accord.
double gnuplot_tic_step(double span);

}  // namespace plots
