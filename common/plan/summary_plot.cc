/*
 * Plans and writes a page of statistics as one gnuplot multiplot of bar, histogram and scatter
 * panels, with the data inline in the script. histogram_of bins the values, lay_out_summary_axes
 * then sets tic steps and widened ranges from the panels' contents, and write_summary emits what
 * these left, so it must run after them. gnuplot keeps its settings from one panel to the next, so
 * each panel writer sets or clears again what an earlier one could have left. Each '-' source in a
 * plot command takes one data block, in the same order, ended by "e".
 */
#include "summary_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "common/analysis/order_statistic.h"
#include "common/analysis/vector_lengths.h"
#include "common/gnuplot/gnuplot_text.h"
#include "common/parallel/parts.h"
#include "common/plan/picture_names.h"
#include "common/plan/tic_spacing.h"
#include "common/text/number_formatting.h"

namespace plots {

namespace {

// How many values are finite, the smallest of them (the first of equal ones) and the largest
// (the last of them).
struct FiniteValues {
  std::size_t count = 0;
  // The infinities give way to the first finite value. They remain when there is none, so the
  // count has to be looked at first.
  double lowest = HUGE_VAL;
  double highest = -HUGE_VAL;
};

FiniteValues finite_values(std::span<const double> values) {
  // Each part fills only its own slot, so the threads share no result. Merging the slots in order
  // keeps the choice among equal values the same however the threads ran; it matters for -0.0 and
  // 0.0, which compare equal.
  std::vector<FiniteValues> parts(parts_of(values.size(), kPartSize));
  for_each_part(values.size(), kPartSize, [&](std::size_t part, std::size_t begin, std::size_t end) {
    FiniteValues found;
    for (std::size_t at = begin; at < end; ++at) {
      if (!std::isfinite(values[at])) continue;
      ++found.count;
      if (values[at] < found.lowest) found.lowest = values[at];
      if (values[at] >= found.highest) found.highest = values[at];
    }
    parts[part] = found;
  });
  FiniteValues all;
  for (const FiniteValues& part : parts) {
    if (part.count == 0) continue;
    all.count += part.count;
    if (part.lowest < all.lowest) all.lowest = part.lowest;
    if (part.highest >= all.highest) all.highest = part.highest;
  }
  return all;
}

}  // namespace

// Values that are not finite are left out of the range, the quartiles and the counts alike.
// Without a finite value the histogram is returned as constructed.
Histogram histogram_of(std::span<const double> values) {
  Histogram histogram;
  const FiniteValues finite = finite_values(values);
  const std::size_t count = finite.count;
  if (count == 0) return histogram;
  const double lowest = finite.lowest;
  const double spread = finite.highest - lowest;
  histogram.low = lowest;
  // Both cases return before a width is worked out, so the histogram keeps the width it was
  // constructed with. Going on with a spread of 0 would divide by a width of 0 when the values are
  // put into bins.
  if (!(spread > 0) || !std::isfinite(spread)) {
    // One value (or a spread too wide for a double): one bin around it.
    histogram.low = std::isfinite(spread) ? lowest - 0.5 : lowest;
    histogram.counts.assign(1, count);
    return histogram;
  }
  // Both quartiles in the same passes over the values.
  const std::size_t quartile_ranks[] = {(count - 1) * 75 / 100, (count - 1) * 25 / 100};
  // Ranks count from 0: 1000 values give 749 and 249. The upper quartile is asked for first, and
  // the difference below relies on that order.
  const std::vector<double> quartiles = ranked_values(values, RankedValues::finite, quartile_ranks);
  const double iqr = quartiles[0] - quartiles[1];
  // The Freedman-Diaconis rule: 1000 values with quartiles 5 apart give a width of 2 * 5 / 10 = 1,
  // so a spread of 20 takes 20 bins.
  double width = 2 * iqr / std::cbrt(static_cast<double>(count));
  std::size_t bins = 0;
  // The width is 0 when the quartiles coincide, as with many equal values. The count of values
  // then decides by Sturges' rule: 1000 values give 10 + 1 = 11 bins. In the first branch the
  // limit is applied while the number is still a double, because converting one too large for
  // size_t is undefined.
  if (width > 0 && std::isfinite(spread / width)) {
    bins = static_cast<std::size_t>(std::min(std::ceil(spread / width), static_cast<double>(kMostBins)));
  } else {
    bins = static_cast<std::size_t>(std::ceil(std::log2(static_cast<double>(count)))) + 1;
  }
  bins = std::clamp<std::size_t>(bins, 1, kMostBins);
  // The width is taken anew from the whole number of bins, so that they cover the spread from the
  // lowest value to the highest.
  histogram.width = spread / static_cast<double>(bins);
  const std::size_t parts = parts_of(values.size(), kPartSize);
  // One row of bins for each part, so that threads never add to the same counter; the rows are
  // summed afterwards.
  std::vector<std::size_t> part_counts(parts * bins, 0);
  for_each_part(values.size(), kPartSize, [&](std::size_t part, std::size_t begin, std::size_t end) {
    std::size_t* counts = part_counts.data() + part * bins;
    for (std::size_t at = begin; at < end; ++at) {
      if (!std::isfinite(values[at])) continue;
      const double bin = std::floor((values[at] - lowest) / histogram.width);
      // The highest value lies on the upper edge of the last bin and would fall one past it. With
      // 20 bins of width 1 from 0, the value 20 gives 20 and is counted in bin 19.
      ++counts[std::min(bins - 1, static_cast<std::size_t>(std::max(bin, 0.0)))];
    }
  });
  histogram.counts.assign(bins, 0);
  for (std::size_t part = 0; part < parts; ++part)
    for (std::size_t bin = 0; bin < bins; ++bin) histogram.counts[bin] += part_counts[part * bins + bin];
  return histogram;
}

// Only the x axes are laid out here. Three panels side by side on a picture 1200 wide, with
// characters 8 wide, leave each graph 400 - 96 = 304.
void lay_out_summary_axes(SummaryPlan& summary, PictureSize picture, PictureSize character) {
  const std::size_t panels = summary.panels();
  if (panels == 0) return;
  // A panel's graph: its share of the picture less the y tic labels and label, and a margin.
  const double width = picture.width / static_cast<double>(summary.side_by_side ? panels : 1) - 12 * character.width;
  // The bars are counted: no step of less than one.
  for (BarPanel& bars : summary.bars)
    bars.x_tic_step =
        std::max(1.0, tic_step_across({0.5, static_cast<double>(bars.heights.size()) + 0.5}, width, character.width));
  for (HistogramPanel& panel : summary.histograms) {
    const Histogram& histogram = panel.histogram;
    const PlotRange bins{histogram.low, histogram.low + static_cast<double>(histogram.counts.size()) * histogram.width};
    PlotRange range = bins;
    for (const double mark : panel.marks)
      if (std::isfinite(mark)) range = {std::min(range.low, mark), std::max(range.high, mark)};
    // A twentieth of room on either side of the marks.
    if (range.low < bins.low || range.high > bins.high) {
      // Bins from 0 to 10 with a mark at 14 give a range of 0 to 14, room of 0.7 and so an x range
      // of -0.7 to 14.7. Where every mark lies within the bins, x_range is left alone and
      // write_histogram uses its other choices.
      const double room = (range.high - range.low) / 20;
      panel.x_range = PlotRange{range.low - room, range.high + room};
    }
    panel.x_tic_step = tic_step_across(range, width, character.width);
  }
}

std::string summary_picture_name(std::string_view picture) {
  const std::size_t at = extension_start(picture);
  return std::string(picture.substr(0, at)).append("_summary").append(picture.substr(at));
}

namespace {

constexpr int kDigits = 8;  // of the numbers the summary writes: plenty for a picture

// Each panel's own, or gnuplot's: the panel before's would stay otherwise.
void write_x_tics(OutputBuffer& out, double step) {
  if (step > 0)
    out << "set xtics " << GeneralNumber{step, kDigits} << '\n';
  else
    out << "set xtics autofreq\n";
}

void write_text_setting(OutputBuffer& out, std::string_view setting, std::string_view text, TerminalKind terminal) {
  out << setting << " '";
  write_drawn_quoted_content(out, text, terminal);
  // Without noenhanced gnuplot would read "_" and "^" as subscript and superscript, and draw a
  // name such as pts_opa wrongly.
  out << "' noenhanced\n";
}

// How far above the highest count a histogram's range runs: room for the key and the list.
constexpr double kRoomAboveCounts = 1.3;

// The histogram must hold at least one bin, since its highest count sets the y range.
void write_histogram(OutputBuffer& out, const HistogramPanel& panel, TerminalKind terminal) {
  write_text_setting(out, "set title", panel.title, terminal);
  write_text_setting(out, "set xlabel", panel.x_label, terminal);
  const Histogram& histogram = panel.histogram;
  out << "set ylabel 'count'\n";
  write_x_tics(out, panel.x_tic_step);
  // A range widened for the marks goes before from_zero, which would cut off what lies below 0.
  if (panel.x_range)
    out << "set xrange [" << GeneralNumber{panel.x_range->low, kDigits} << ':'
        << GeneralNumber{panel.x_range->high, kDigits} << "]\n";
  else
    out << (panel.from_zero ? "set xrange [0:*]\n" : "set xrange [*:*]\n");
  out << "set boxwidth " << GeneralNumber{histogram.width, kDigits} << " absolute\n";
  // Counts from zero, and room above the highest for the key; the marks end below it, clear
  // of the key's text.
  const std::size_t highest = *std::max_element(histogram.counts.begin(), histogram.counts.end());
  // A highest count of 100 gives a range up to 130. The marks end at 1 / 1.3 = 0.769 of the
  // graph's height, level with that count.
  out << "set yrange [0:" << GeneralNumber{static_cast<double>(highest) * kRoomAboveCounts, kDigits} << "]\n";
  // Arrows and labels outlive a plot, so the marks of the panel before would be drawn here too.
  out << "unset arrow\nunset label\n";
  for (const double mark : panel.marks) {
    if (!std::isfinite(mark)) continue;
    out << "set arrow from " << GeneralNumber{mark, kDigits} << ", graph 0 to " << GeneralNumber{mark, kDigits}
        << ", graph " << GeneralNumber{1 / kRoomAboveCounts, kDigits} << " nohead lw 2 dt 2 lc rgb '#D55E00' front\n";
  }
  if (!panel.listed.empty()) {
    out << "set label '";
    write_drawn_quoted_lines(out, panel.listed, terminal);
    out << "' at graph 0.03, graph 0.97 left front noenhanced tc rgb '#D55E00' font ',9'\n";
  }
  const bool key = !panel.marks.empty() && !panel.mark_label.empty();
  if (key) out << "set key top right noenhanced\n";
  out << "plot '-' using 1:2 with boxes fs solid 0.5 lc rgb '#0072B2' notitle";
  if (key) {
    // Arrows have no entry in the key, so a keyentry stands for the marks. It reads no data, and a
    // single block follows the command.
    out << ", \\\nkeyentry with lines lw 2 dt 2 lc rgb '#D55E00' title '";
    write_drawn_quoted_content(out, panel.mark_label, terminal);
    out << '\'';
  }
  out << '\n';
  // A box is centred on its x, so each row gives the middle of its bin: bin 3 of width 2 from 0
  // stands at 7.
  for (std::size_t bin = 0; bin < histogram.counts.size(); ++bin)
    out << GeneralNumber{histogram.low + (static_cast<double>(bin) + 0.5) * histogram.width, kDigits} << ' '
        << std::uint64_t{histogram.counts[bin]} << '\n';
  out << "e\n";
  // write_summary turns the key off for the page, and the next panel expects it so.
  if (key) out << "set key off\n";
}

void write_bars(OutputBuffer& out, const BarPanel& panel, TerminalKind terminal) {
  write_text_setting(out, "set title", panel.title, terminal);
  write_text_setting(out, "set xlabel", panel.x_label, terminal);
  write_text_setting(out, "set ylabel", panel.y_label, terminal);
  // The bars stand at 1, 2, ...: 0.8 wide in those units, also for a single bar, which a
  // relative width draws as a hairline.
  out << "set boxwidth 0.8 absolute\nunset arrow\nunset label\n";
  write_x_tics(out, panel.x_tic_step);
  out << "set xrange [0.5:" << GeneralNumber{static_cast<double>(panel.heights.size()) + 0.5, kDigits} << "]\n";
  // Room above the highest bar for its name; a run of bars of no height still gets a range.
  double highest = 0;
  for (const double height : panel.heights)
    if (std::isfinite(height)) highest = std::max(highest, height);
  // The range ends 15 percent above the highest bar: 20 gives 23.
  out << "set yrange [0:" << GeneralNumber{highest > 0 ? highest * 1.15 : 1.0, kDigits} << "]\n";
  out << "plot '-' using 1:2 with boxes fs solid 0.5 lc rgb '#0072B2' notitle";
  // The named bars add two sources, so three blocks follow in this order: all bars, the named bars
  // again, and their names.
  if (!panel.named.empty())
    out << ", \\\n'-' using 1:2 with boxes fs solid 0.5 lc rgb '#D55E00' notitle"
        << ", \\\n'-' using 1:2:3 with labels center offset 0, 0.8 noenhanced tc rgb '#D55E00' notitle";
  out << '\n';
  // A height that is not finite is written as 0, so that its bar keeps its row and its number.
  const auto height_of = [&](std::size_t bar) {
    return GeneralNumber{std::isfinite(panel.heights[bar]) ? panel.heights[bar] : 0.0, kDigits};
  };
  for (std::size_t bar = 0; bar < panel.heights.size(); ++bar)
    out << std::uint64_t{bar + 1} << ' ' << height_of(bar) << '\n';
  out << "e\n";
  // With no named bars the command has one source, and gnuplot would take a further "e" for a
  // command.
  if (panel.named.empty()) return;
  // The named bars once more, over the others, in the flag colour.
  for (const BarPanel::Named& named : panel.named)
    out << std::uint64_t{named.bar + 1} << ' ' << height_of(named.bar) << '\n';
  out << "e\n";
  // Named bars are indexed from 0 into heights and written from 1: bar 0 has its name above x = 1.
  // The index must lie within heights.
  for (const BarPanel::Named& named : panel.named) {
    const double height = panel.heights[named.bar];
    out << std::uint64_t{named.bar + 1} << ' ' << GeneralNumber{std::isfinite(height) ? height : 0.0, kDigits} << ' ';
    write_drawn_data_string(out, named.name, terminal);
    out << '\n';
  }
  out << "e\n";
}

void write_scatter(OutputBuffer& out, const ScatterPanel& panel, TerminalKind terminal) {
  write_text_setting(out, "set title", panel.title, terminal);
  write_text_setting(out, "set xlabel", panel.x_label, terminal);
  write_text_setting(out, "set ylabel", panel.y_label, terminal);
  // Both ranges are set here because those of a bar or histogram panel would otherwise still hold.
  out << "unset arrow\nunset label\nset xtics autofreq\nset xrange [0:*]\nset yrange [*:*]\n";
  out << "plot '-' using 1:2 with dots lc rgb '#A0A0A0' notitle";
  // The means are joined by lines in the order they are held, so that order shapes the curve.
  if (!panel.means.empty()) out << ", \\\n'-' using 1:2 with linespoints lw 3 pt 7 ps 0.6 lc rgb 'black' notitle";
  out << '\n';
  for (const PlanePoint& point : panel.points)
    out << GeneralNumber{point.x, kDigits} << ' ' << GeneralNumber{point.y, kDigits} << '\n';
  out << "e\n";
  if (panel.means.empty()) return;
  for (const PlanePoint& mean : panel.means)
    out << GeneralNumber{mean.x, kDigits} << ' ' << GeneralNumber{mean.y, kDigits} << '\n';
  out << "e\n";
}

}  // namespace

void write_summary(OutputBuffer& out, const SummaryPlan& summary, TerminalKind terminal) {
  const std::size_t panels = summary.panels();
  // A summary without panels writes nothing, not even the output's name.
  if (panels == 0) return;
  // Drops the ranges, labels and styles of the pictures before; gnuplot's reset leaves the
  // terminal as it is.
  out << "reset\n";
  out << "set output '";
  write_quoted_content(out, summary.name);
  out << "'\n";
  out << "set grid\nset key off\nset style fill solid 0.5\n";
  // The layout is rows, then columns: three panels give "1, 3" side by side and "3, 1" stacked.
  out << "set multiplot layout " << std::uint64_t{summary.side_by_side ? 1 : panels} << ", "
      << std::uint64_t{summary.side_by_side ? panels : 1} << " title '";
  write_drawn_quoted_content(out, summary.title, terminal);
  out << "' noenhanced\n";
  // The panels take the layout's cells in the order they are plotted, so these loops decide their
  // places on the page.
  for (const BarPanel& bars : summary.bars) write_bars(out, bars, terminal);
  for (const HistogramPanel& histogram : summary.histograms) write_histogram(out, histogram, terminal);
  for (const ScatterPanel& scatter : summary.scatters) write_scatter(out, scatter, terminal);
  // Ends the page, so that later plots do not go into its layout.
  out << "unset multiplot\n";
}

}  // namespace plots
