#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "common/gnuplot/picture_geometry.h"
#include "common/gnuplot/terminals.h"

namespace plots {

// -sheet: every image as a small panel of one picture, all at one frame and one vector scale,
// so that an image whose residuals differ from the rest stands out at a glance. The key, the
// reference vector and the colour box stand once, below the panels. More images than
// kMostSheetPanels go on numbered sheets of that many each.

inline constexpr std::size_t kMostSheetPanels = 100;
// The size of the panels' titles, in points, at the default size: lines of them above each
// panel.
inline constexpr int kSheetTitlePoints = 7;

// How long the 95th percentile of the residuals is drawn on a sheet with -autoscale, at least, as
// a share of a panel's width: long enough to be seen on a small panel.
inline constexpr double kSheetVectorShare = 1.0 / 15;

// Where the panels of a sheet go: `rows` by `columns` of them inside the margins (fractions of
// the picture), `spacing` apart, each graph `graph` large (in the terminal's unit).
struct SheetLayout {
  std::size_t columns = 1;
  std::size_t rows = 1;
  PictureSize canvas{0, 0};
  double left = 0, right = 1, bottom = 0, top = 1;
  double x_spacing = 0, y_spacing = 0;
  PictureSize graph{0, 0};
};

// The layout of `panels` panels of a frame `aspect` high for 1 wide on a canvas of `usual`'s
// larger side, with `bottom_lines` of the terminal's character lines kept below for the key:
// the number of columns that draws the panels largest, and with fit_canvas the canvas cut to
// what they fill.
// The rows and columns are chosen with `choosing`, a character cell the same share of the
// canvas on every terminal (png's), so that a file's sheet has the same layout on each; the
// margins with the terminal's own `character`; the panels' titles take title_scale times their
// room at the default size.
SheetLayout plan_sheet_layout(std::size_t panels, double aspect, PictureSize usual, PictureSize character,
                              double bottom_lines, bool fit_canvas, PictureSize choosing, double title_scale = 1);

// How much larger than at the default size a sheet's titles are drawn: as its canvas (usual) is
// larger than the default (default_size), never smaller.
double sheet_title_scale(PictureSize usual, PictureSize default_size);
// The titles' size at that scale, from kSheetTitlePoints up to kLargestSheetTitlePoints.
inline constexpr int kLargestSheetTitlePoints = 16;
int sheet_title_points(double title_scale);

// The line that starts a sheet: "set multiplot layout R, C margins ... spacing ... title '...'".
std::string sheet_multiplot_line(const SheetLayout& layout);

// The sheets' names: the picture's alone for one sheet, else "_sheet_001" and on before its
// extension.
std::vector<std::string> sheet_names(const std::string& picture, std::size_t sheets);

}  // namespace plots
