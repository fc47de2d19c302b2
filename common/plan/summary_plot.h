#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/analysis/vector_scale.h"
#include "common/gnuplot/terminals.h"
#include "common/output/output_buffer.h"

namespace plots {

// -summary: a second picture, NAME_summary.EXT, after the plot in the same script, of how the
// vectors are distributed: histograms, and for imgplot a bar of each image's RMS. The bins
// come from the data alone, so that every terminal draws the same.

// Counts of values in bins of one width from `low` on.
struct Histogram {
  double low = 0;
  double width = 1;
  std::vector<std::size_t> counts;
};

// The most bins a histogram takes: more would be single points, not a distribution.
inline constexpr std::size_t kMostBins = 100;

// The histogram of the finite values in bins as wide as the Freedman-Diaconis rule
// makes them (twice the interquartile range over the cube root of the count), fewer where that
// would give more than kMostBins; Sturges' count of bins where the quartiles are the same; one
// bin where all values are. No bin for no value.
Histogram histogram_of(std::span<const double> values);

// A histogram drawn as one panel of the picture, with vertical lines at `marks` (for example
// the RMS either side of zero) named by mark_label.
struct HistogramPanel {
  std::string title;
  std::string x_label;
  Histogram histogram;
  std::vector<double> marks;
  std::string mark_label;
  // Where a mark lies beyond the bins, the range that holds it (gnuplot draws an arrow beyond
  // the range too, into the panel beside); gnuplot's own otherwise.
  std::optional<PlotRange> x_range{};
  double x_tic_step = 0;   // 0 for gnuplot's own
  bool from_zero = false;  // of values never below zero (lengths): the range starts at 0
  // Lines listed in the panel's top left corner ("flagged:", then a name and a length a line,
  // each ended by a line feed but the last), the panel's top kept free for them and the key.
  std::string listed = {};
};

// A value of each of a run of things (the RMS of each image in file order) drawn as bars, the
// named ones (the flagged) in the flag colour and labelled with their names above their bars.
struct BarPanel {
  std::string title;
  std::string x_label;
  std::string y_label;
  std::vector<double> heights;
  struct Named {
    std::size_t bar;
    std::string name;
  };
  std::vector<Named> named;
  double x_tic_step = 0;  // 0 for gnuplot's own
};

// Values against another (the radial component of each residual against its distance from its
// image's centre): the points light, the means of bins along x heavy, which show a pattern as
// a curve where the points are a cloud.
struct ScatterPanel {
  std::string title;
  std::string x_label;
  std::string y_label;
  std::vector<PlanePoint> points;  // at most kMostScatterPoints
  std::vector<PlanePoint> means;   // of the bins, in x order
};

// The most points a scatter panel draws: beyond, every n-th, so that gnuplot draws it quickly.
inline constexpr std::size_t kMostScatterPoints = 100000;

struct SummaryPlan {
  std::size_t panels() const { return bars.size() + histograms.size() + scatters.size(); }
  std::string name;   // the picture's file
  std::string title;  // over all panels, from the input's name
  std::vector<BarPanel> bars;
  std::vector<HistogramPanel> histograms;
  std::vector<ScatterPanel> scatters;
  bool side_by_side = false;  // the panels in one row; in one column otherwise
};

// The panels' x axes: a histogram's range where a mark lies beyond its bins, and tic steps
// whose labels do not run together on a picture of this size and character cell (the
// summary's panels are laid out narrow).
void lay_out_summary_axes(SummaryPlan& summary, PictureSize picture, PictureSize character);

// The summary's name: "_summary" before the extension of the picture's ("net_opa.png" gives
// "net_opa_summary.png").
std::string summary_picture_name(std::string_view picture);

// The lines of the summary picture: everything the plot set back to gnuplot's defaults
// (terminal and output aside), then its panels in one multiplot.
void write_summary(OutputBuffer& out, const SummaryPlan& summary, TerminalKind terminal);

}  // namespace plots
